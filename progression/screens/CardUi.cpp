/*
 * Fills one army card and shows its progress and selection. The public fill methods share
 * SetCommon for picture, name and power, then set the labels, mark and bar for their case: counts
 * towards the next level, the highest level, newly gained cards, or a card that is not available.
 * The bar's full width and look are remembered before its first change and reused afterwards.
 * Selection arrives through the list's two static events, and a tap goes to the popup or the list
 * according to the card's position.
 */
#include "progression/screens/CardUi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/screens/ImprovementCardList.h"
#include "ui/ShowPopup.h"

namespace {
void Say(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
void Shown(const engine::Ref<engine::ui::Text>& label, bool on) {
    if (label) label->gameObject()->SetActive(on);
}
}  // namespace

void CardUi::Awake() {
    // The events are static and can outlive this card, so each Add needs its matching Remove in
    // OnDestroy; otherwise an event could call a destroyed card.
    ImprovementCardList::E_SelectCard.Add(this, &CardUi::Select);
    ImprovementCardList::E_UnselectCard.Add(this, &CardUi::Unselect);
}

void CardUi::OnDestroy() {
    ImprovementCardList::E_SelectCard.Remove(this, &CardUi::Select);
    ImprovementCardList::E_UnselectCard.Remove(this, &CardUi::Unselect);
}

void CardUi::SetCommon(EnumCardPosition position, const CardData& data, const std::string& name, int32_t power,
                       engine::ui::SpriteRef iconSprite, engine::Color color) {
    cardPosition = position;
    cardData = data;
    if (icon) icon->sprite = std::move(iconSprite);
    if (colorLine) colorLine->color = color;
    Say(cardName, engine::i18n::Tr(name));  // the balance keeps the English name of the kind
    Say(cardPower, engine::i18n::Number(static_cast<long long>(power)));
}

// The count labels and maxLevelText take turns: switching one group on switches the other off.
void CardUi::ShowCounts(bool show) {
    Shown(cardCount, show);
    Shown(cardMaxCount, show);
    Shown(cardCountSlesh, show);
    Shown(maxLevelText, !show);
}

void CardUi::SetData(EnumCardPosition position, const CardData& data, const std::string& name, int32_t power,
                     int32_t currentCount, int32_t maxCount, engine::ui::SpriteRef iconSprite, engine::Color color) {
    SetCommon(position, data, name, power, std::move(iconSprite), color);
    Say(cardCount, engine::i18n::Number(static_cast<long long>(currentCount)));
    Say(cardMaxCount, engine::i18n::Number(static_cast<long long>(maxCount)));
    ShowCounts(true);
    // Hidden in case an earlier fill left it on; the form with addCards shows it again after
    // calling this one.
    Shown(addCardCount, false);
    UpdateProgressBar(currentCount, maxCount);
    // The same test as for the full bar, so the mark and the full look appear together, also at 0
    // of 0.
    if (readyMark) readyMark->SetActive(currentCount >= maxCount);
}

void CardUi::SetData(EnumCardPosition position, const CardData& data, const std::string& name, int32_t power,
                     engine::ui::SpriteRef iconSprite, engine::Color color) {
    SetCommon(position, data, name, power, std::move(iconSprite), color);
    Shown(addCardCount, false);
    UpdateProgressBar();
    if (readyMark) readyMark->SetActive(false);
}

void CardUi::SetData(EnumCardPosition position, const CardData& data, const std::string& name, int32_t power,
                     int32_t currentCount, int32_t maxCount, int32_t addCards, engine::ui::SpriteRef iconSprite,
                     engine::Color color) {
    // This call must come first, because it hides addCardCount, which the last line here switches
    // on.
    SetData(position, data, name, power, currentCount, maxCount, std::move(iconSprite), color);
    Say(addCardCount, "+" + engine::i18n::Number(static_cast<long long>(addCards)));
    Shown(addCardCount, true);
}

void CardUi::SetDataForNotAvable(EnumCardPosition position, const CardData& data, const std::string& name,
                                 int32_t power, engine::ui::SpriteRef iconSprite, engine::Color color) {
    SetCommon(position, data, name, power, std::move(iconSprite), color);
    if (auto* background = gameObject()->GetComponent<engine::ui::Image>()) background->color = inactiveColor;
    // Switching off the parent hides whatever else sits under it, not the fill image alone.
    if (progressBarImage && progressBarImage->gameObject()->parent())
        progressBarImage->gameObject()->parent()->SetActive(false);
    Shown(addCardCount, false);
    if (readyMark) readyMark->SetActive(false);
    isAvable = false;
}

void CardUi::RememberFullBar() {
    // Must run before the bar is first changed, or a shortened bar would be taken for the full
    // one. Without an image nothing is marked as remembered, so a later call can still do it.
    if (barRemembered_ || !progressBarImage) return;
    barRemembered_ = true;
    fullBarWidth_ = engine::ui::RectTransform::Ensure(progressBarImage->gameObject())->sizeDelta.x;
    fullBar_ = {progressBarImage->sprite, progressBarImage->color};
}

void CardUi::UpdateProgressBar(int32_t currentCount, int32_t maxCount) {
    if (!progressBarImage) return;
    RememberFullBar();
    auto* rect = engine::ui::RectTransform::Ensure(progressBarImage->gameObject());
    // A level that needs no cards (0 of 0) counts as full, like any count at or past the need.
    const bool full = currentCount >= maxCount;
    // A count of 0 or more that falls short means maxCount is at least 1, so the divisor is not
    // zero. For example, 3 of 12 gives 0.25, and a bar 200 wide is drawn 50 wide.
    const float share = full ? 1.0f : static_cast<float>(std::max(currentCount, 0)) / static_cast<float>(maxCount);
    // Scaled from the remembered width, since scaling the current one would shrink the bar further
    // at each update.
    rect->sizeDelta.x = fullBarWidth_ * share;
    const BarLook& look = full ? fullBar_ : noFullProgressBar;
    progressBarImage->sprite = look.sprite;
    progressBarImage->color = look.color;
}

void CardUi::UpdateProgressBar() {
    if (progressBarImage) {
        RememberFullBar();
        // An earlier count may have shortened the bar, so the full width is put back.
        engine::ui::RectTransform::Ensure(progressBarImage->gameObject())->sizeDelta.x = fullBarWidth_;
        progressBarImage->sprite = maxLevelProgressBar.sprite;
        progressBarImage->color = maxLevelProgressBar.color;
    }
    ShowCounts(false);
}

void CardUi::CardClick() {
    // A card in the popup hands the tap to the popup and returns, so the list's CardClick is not
    // called for it.
    if (cardPosition == EnumCardPosition::POPUP) {
        if (ShowPopup::instance) ShowPopup::instance->TintClickAction();
        return;
    }
    if (ImprovementCardList::instance) ImprovementCardList::instance->CardClick(this);
}

void CardUi::Select(CardUi* card) {
    // Each card listens to the event, so a card reacts only when it is the one named.
    if (card != this || !animator) return;
    animator->Play("BaseState");
    // Clears an Unselect that may still be waiting, so it cannot undo the selection that follows.
    animator->ResetTrigger("Unselect");
    animator->SetTrigger("Select");
}

// Unlike Select, this ignores which card is named: any listening card with an animator goes back
// to unselected.
void CardUi::Unselect(CardUi*) {
    if (!animator) return;
    animator->ResetTrigger("Select");
    animator->SetTrigger("Unselect");
}
