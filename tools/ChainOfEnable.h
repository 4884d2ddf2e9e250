#pragma once
// Switches on a list of objects in a fixed order when it wakes, so a scene can decide which
// object's OnEnable runs first. Missing or destroyed entries are passed over.
//
// Scene builders and prefabs set the fields before it wakes (they build inside an AwakeBatch);
// code that adds it by hand elsewhere sets them while the object is still inactive.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quarn::Utils::Components {

class ChainOfEnable : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> order;

    void Awake() override;
};

}  // namespace Quarn::Utils::Components
