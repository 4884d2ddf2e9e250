#include "ui/ShowYearRezult.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

ShowYearRezult* ShowYearRezult::instance = nullptr;
static const engine::StaticReset resetStatics("ShowYearRezult", [] { ShowYearRezult::instance = nullptr; });

namespace {
// Gains are written with a plus; nothing and losses plainly.
std::string Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

void Write(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void ShowYearRezult::ShowRezult(int goldProduction, int woodProduction, int ironProduction, int foodProduction,
                                int diedCount) {
    Write(gold, Signed(goldProduction));
    Write(wood, Signed(woodProduction));
    Write(iron, Signed(ironProduction));
    Write(food, Signed(foodProduction));
    Write(died, Signed(diedCount));
    if (menu) menu->SetActive(true);
}

void ShowYearRezult::ShowEventData(int eventId) {
    // The event's text and icon are filled in by the year result screen; the block shows only
    // when an event struck.
    if (eventHint) eventHint->SetActive(eventId >= 0);
}

void ShowYearRezult::HideRezult() {
    if (menu) menu->SetActive(false);
}

void ShowYearRezult::Awake() { instance = this; }

void ShowYearRezult::OnDestroy() {
    if (instance == this) instance = nullptr;
}
