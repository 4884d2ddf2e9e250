#pragma once
// The mission's army list: one ArmiesSlot button per kind of the active deck, in slot order
// (empty slots skipped), built once when the list starts.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

class FillArmiesList : public engine::Component {
public:
    engine::Prefab slot;  // an object with an ArmiesSlot
    engine::Ref<engine::GameObject> content;

    void FillList();
    void ClearList();

    void Start() override { FillList(); }
};
