/*
 * Carries an army from order to arrival. SetTargetRegion enters it in the target region's list and
 * shows the arrow; MoveToRegion later takes a free slot there, or cancels the order.
 */
#include "campaign/Army.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "campaign/Region.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/RectTransform.h"

namespace {
void ShowArrow(const engine::Ref<engine::ui::Image>& arrow, bool on) {
    if (arrow) arrow->gameObject()->SetActive(on);
}

void Forget(std::vector<engine::Ref<Army>>& list, Army* army) {
    if (auto it = std::find(list.begin(), list.end(), army); it != list.end()) list.erase(it);
}
}  // namespace

void Army::ownerId(int32_t value) {
    _ownerId = value;
    // The colour is chosen at this call, so enemyColor has to be set before the owner.
    if (banner) banner->color = value == 0 ? engine::Color::White() : enemyColor;
}

void Army::armyPower(int32_t value) {
    _armyPower = value;
    if (powerText) powerText->text = engine::i18n::Number(value);
}

bool Army::SetTargetRegion(Region* target) {
    // All refusals come before any change, so a rejected order leaves the former target and its
    // arrow in place.
    if (!target || !target->IsNeigborRegion(region.get()) || !target->AvaibleMoveToRegion(this)) return false;
    // Leaving the old list first keeps a repeated order for the same region from entering the army
    // twice.
    if (Region* old = targetRegion.get()) Forget(old->armies, this);
    target->armies.emplace_back(this);
    targetRegion = target;
    DrawTargetArrow();
    return true;
}

void Army::MoveToRegion() {
    Region* target = targetRegion.get();
    // Slots may have filled since the order was given; -1 means none is free.
    if (!target || armyPower() <= 0 || target->GetFreeArmyPoint() == -1) {
        ClearTarget();
        return;
    }
    // The slot is assigned before the position is looked up, because GetArmyPoint is asked for
    // slotId.
    target->SetArmySlot(target->GetFreeArmyPoint(), this);
    gameObject()->SetParent(target->gameObject());
    SetPos(target->GetArmyPoint(slotId));
    targetRegion = nullptr;
    ShowArrow(arrowImage, false);
}

void Army::ClearTarget() {
    if (Region* target = targetRegion.get()) Forget(target->armies, this);
    targetRegion = nullptr;
    ShowArrow(arrowImage, false);
}

void Army::SetPos(engine::GameObject* target) {
    if (target) gameObject()->position(target->position());
}

void Army::DrawTargetArrow() {
    Region* target = targetRegion.get();
    if (!target) return;
    ShowArrow(arrowImage, true);
    const engine::Vec2 from = gameObject()->position();
    const engine::Vec2 d = target->gameObject()->position() - from;
    const float length = d.Length();
    // The unsigned angle between d and the right direction, turned clockwise when the target
    // lies lower than the army.
    const float angle = length > 0 ? std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) * 57.29578f : 0.0f;
    // For d = (3, -4) the length is 5 and acos(0.6) is about 53.13 degrees, so the angle becomes
    // -53.13 and the width 375.
    arrowAngle = d.y < 0 ? -angle : angle;
    arrowWidth = length * 75;
    if (auto* rect = arrowImage ? engine::ui::RectTransform::Of(arrowImage->gameObject()) : nullptr)
        rect->sizeDelta.x = arrowWidth;
}

void Army::SetIcon(const engine::ui::SpriteRef& picture) {
    if (picture && icon) icon->sprite = picture;
}
