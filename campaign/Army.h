#pragma once
// An army token: it stands in one slot of a region, has an owner and a power, and may carry one
// march order into a neighbouring region, carried out at the next year end.

#include <cstdint>

#include "campaign/ArmiesType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class Region;

class Army : public engine::Component {
public:
    int32_t slotId = 0;  // 1 to 3, in `region`

    // Writing the owner colours the banner: white for the player, enemyColor for a rival.
    int32_t ownerId() const { return _ownerId; }
    void ownerId(int32_t value);
    engine::Color enemyColor = engine::Color::White();

    engine::Ref<engine::ui::Image> banner;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<Region> region;        // none until placed
    engine::Ref<Region> targetRegion;  // the march order, or none

    // Writing the power shows it on the token.
    int32_t armyPower() const { return _armyPower; }
    void armyPower(int32_t value);
    engine::Ref<engine::ui::Text> powerText;

    // The arrow toward the target: its image, and the turn (degrees about the view axis) and
    // width that DrawTargetArrow gives it (the width also goes to the arrow's rect).
    engine::Ref<engine::ui::Image> arrowImage;
    float arrowAngle = 0;
    float arrowWidth = 0;

    ArmiesType armiesType = ArmiesType::SWORDMAN;

    // The march order: refused (false, no change) for none, for a region that does not list
    // this army's region as a neighbour, or for one with 13 orders already.
    bool SetTargetRegion(Region* region);
    Region* GetTargetRegion() const { return targetRegion.get(); }
    // Carries the order out: into the target's first free slot, unless the army has no power
    // or the target no free slot, in which case the order is dropped and the army stays.
    void MoveToRegion();
    void ClearTarget();
    void SetPos(engine::GameObject* target);
    void DrawTargetArrow();
    void SetIcon(const engine::ui::SpriteRef& picture);

private:
    int32_t _ownerId = 0;
    int32_t _armyPower = 0;
};
