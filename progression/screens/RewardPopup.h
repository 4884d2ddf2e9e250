#pragma once
// One reward of a chest: a card view with the cards just received ("+" and the count), or the
// diamond card. It slides in with the trigger "ShowCard" from "HideCardState".

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "progression/records/CardData.h"
#include "ui/ShowPopup.h"

namespace engine::ui {
class Animator;
}

class RewardPopup : public engine::Component, public ShowPopup::RewardContent {
public:
    engine::Ref<engine::GameObject> cardSlot;
    engine::Prefab cardPrefab;
    engine::Prefab cardDiamondPrefab;
    engine::Ref<engine::ui::Animator> animator;

    // Show the popup over the tint and fill it (Init).
    void Show(const CardData& cardData, bool tapHide) override;
    void Show(int32_t diamonds, bool tapHide) override;
    void Hide();
    void Init(const CardData& cardData, bool tapHide);
    void Init(int32_t diamonds, bool tapHide);
    void CloseTap();

    void OnDestroy() override;

private:
    void Reset();
    void Shown(bool tapHide);
};
