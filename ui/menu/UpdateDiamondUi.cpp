/*
 * Starts the counter at the current balance when there is player data, so it does not run up on
 * opening, and then moves it one Step per frame until the two are equal.
 */
#include "ui/menu/UpdateDiamondUi.h"

#include <cstdlib>
#include <string>

#include "engine/i18n/Format.h"

int32_t UpdateDiamondUi::Step(int32_t shown, int32_t target) {
    // In 64 bits: the gap between two 32-bit balances may not fit in 32.
    const int64_t step = (static_cast<int64_t>(target) - shown) / 5;
    // The division drops the fraction, so a gap under 5 would give a step of 0 and stall the
    // counter. From 100 to 90 it shows 98, then 90.
    if (std::llabs(step) >= 2) return static_cast<int32_t>(shown + step);
    return target;
}

void UpdateDiamondUi::Awake() {
    if (!text) text = gameObject()->GetComponent<engine::ui::Text>();
    if (playerDataSO) displayDiamond = playerDataSO->diamonds();
    Show();
}

void UpdateDiamondUi::Update() {
    if (!playerDataSO) return;
    const int32_t balance = playerDataSO->diamonds();
    if (displayDiamond == balance) return;
    displayDiamond = Step(displayDiamond, balance);
    Show();
}

void UpdateDiamondUi::Show() {
    const std::string shown = engine::i18n::Number(displayDiamond);
    if (text && text->text != shown) text->text = shown;
}
