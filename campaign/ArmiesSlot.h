#pragma once
// One button of the mission's army list: the kind's picture and power (from its card), and its
// price, each resource in its own mark (only the resources the price names are shown). A tap
// raises an army of the kind in the active region when the mission's stocks suffice.

#include "campaign/ArmiesType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ArmiesSlot : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textPower;
    engine::Ref<engine::ui::Text> textGold, textWood, textIron, textFood;
    engine::Ref<engine::GameObject> goldIcon, woodIcon, ironIcon, foodIcon;
    engine::Ref<engine::ui::Image> icon;
    ArmiesType armiesType = ArmiesType::NONE;

    void SetData(ArmiesType kind);
    void ClickAction();
};
