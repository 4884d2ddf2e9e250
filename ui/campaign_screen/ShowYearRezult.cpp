/*
 * Fills the year result panel and opens or closes it through PanelMotion. ShowRezult writes the
 * figures and opens the panel, while ShowEventData sizes it and fills the event block; the two
 * write separate labels. The taller size is read from the scene in Start, so Start must have run
 * before ShowEventData is given an event.
 */
#include "ui/campaign_screen/ShowYearRezult.h"

#include <string>

#include "campaign/BaseEvent.h"
#include "campaign/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "ui/PanelMotion.h"
#include "ui/Toast.h"
#include "engine/ui/RectTransform.h"

ShowYearRezult* ShowYearRezult::instance = nullptr;
static const engine::StaticReset resetStatics("ShowYearRezult", [] { ShowYearRezult::instance = nullptr; });

namespace {
// Gains are written with a plus; nothing and losses plainly.
std::string Signed(int value) { return (value > 0 ? "+" : "") + engine::i18n::Number(value); }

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
    Toast::Dismiss();  // a gain's line would lie over the result's button
    PanelMotion::SetShown(menu.get(), true);
}

void ShowYearRezult::SetHeight(float height) {
    // The world width is divided by the world scale to get it back in the panel's own units, so
    // that only the height changes: 600 wide at scale 2 is set again as 300.
    if (auto* rt = engine::ui::RectTransform::Of(menu.get())) rt->SetSizeWithCurrentAnchors({rt->WorldRect().width / rt->WorldScale().x, height});
}

void ShowYearRezult::ShowEventData(int eventId) {
    if (eventId < 0) {
        SetHeight(smallSize);
        if (eventHint) eventHint->SetActive(false);
        return;
    }
    SetHeight(baseSize);
    BaseEvent* ev = EventManager::instance ? EventManager::instance->GetEventByIndex(eventId) : nullptr;
    if (!ev || !ev->isActive) {
        if (eventHint) eventHint->SetActive(false);
        return;
    }
    if (eventHint) eventHint->SetActive(true);
    // The balance keeps the English text; the catalogue has it.
    const std::string text = ev->GetEventText();
    Write(eventText, text.empty() ? text : engine::i18n::Tr(text));
    // A non-null event came from EventManager::instance, so the instance needs no second check
    // here. An iconId outside the list leaves the sprite as it was.
    const auto& icons = EventManager::instance->icons;
    if (eventIcon && ev->iconId >= 0 && static_cast<size_t>(ev->iconId) < icons.size()) eventIcon->sprite = icons[ev->iconId];
}

void ShowYearRezult::HideRezult() {
    PanelMotion::SetShown(menu.get(), false);
}

bool ShowYearRezult::IsShown() const { return menu && PanelMotion::IsShown(menu.get()); }

void ShowYearRezult::Awake() { instance = this; }

void ShowYearRezult::Start() {
    if (auto* rt = engine::ui::RectTransform::Of(menu.get())) baseSize = rt->LocalRect().height;
}

void ShowYearRezult::OnDestroy() {
    // Another component that has since taken over instance in its Awake keeps it.
    if (instance == this) instance = nullptr;
}
