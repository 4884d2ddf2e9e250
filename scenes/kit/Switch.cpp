/*
 * Builds a labelled switch and keeps its knob in step with the toggle. The Toggle holds the state
 * and shows the gold fill as its graphic; SwitchLook reads that state and moves the knob. Show
 * runs once while building and again in every LateUpdate, so a change made without a notification
 * is picked up too.
 */
#include "scenes/kit/Switch.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

namespace {
constexpr float kTrackWidth = 128, kTrackHeight = 64, kKnob = 52;
}

void SwitchLook::Show() {
    auto* toggle = gameObject()->GetComponent<Toggle>();
    GameObject* knob = gameObject()->FindChild("Track/Knob");
    // Returns before shown_ is set, so a call made while a part is absent leaves the next one free
    // to place the knob.
    if (!toggle || !knob) return;
    const int on = toggle->isOn() ? 1 : 0;
    // Called each frame, so it stops here unless the state has changed.
    if (on == shown_) return;
    shown_ = on;
    // (64 - 52) / 2 = 6: the knob is offset by 6 from the left end when off and by -6 from the
    // right end when on.
    const float inset = (kTrackHeight - kKnob) / 2;
    RectTransform::Of(knob)->Place({static_cast<float>(on), 0.5f}, {on ? -inset : inset, 0}, {kKnob, kKnob});
}

Toggle* Switch(GameObject* parent, const std::string& name, const std::string& label, bool isOn) {
    LinearLayoutGroup* row = Row(parent, name, Theme::gap);
    row->childAlignment = TextAnchor::MiddleLeft;
    GameObject* go = row->gameObject();
    auto* element = go->AddComponent<LayoutElement>();
    element->minHeight = element->preferredHeight = Theme::touchTarget;
    element->flexibleHeight = 0;
    auto* area = go->AddComponent<Image>();
    // Invisible, but it gives the row a surface that takes taps between and around the label and
    // the track.
    area->color = Color::Clear();

    // A label that outgrows the row's height in a longer language is set smaller, not cut.
    Body(go, "Text", label)->overflow = engine::ui::Text::Overflow::Shrink;

    GameObject* track = GameObject::Create("Track", go);
    RectTransform::Ensure(track);
    Size(track, kTrackWidth, kTrackHeight);
    // No flexible share, so spare width in the row does not stretch the track.
    Flexible(track, 0, 0);
    auto* trackLook = track->AddComponent<Image>();
    trackLook->color = Theme::nightBar;
    trackLook->cornerRadius = kTrackHeight / 2;
    trackLook->outlineColor = Theme::neutral;
    trackLook->outlineWidth = Theme::rim;
    trackLook->raycastTarget = false;

    GameObject* fill = Fill(track, "Fill");
    auto* fillLook = fill->AddComponent<Image>();
    fillLook->color = Theme::gold;
    fillLook->cornerRadius = kTrackHeight / 2;
    fillLook->outlineColor = Theme::goldPressed;
    fillLook->outlineWidth = Theme::rim;
    fillLook->raycastTarget = false;

    GameObject* knob = GameObject::Create("Knob", track);
    RectTransform::Ensure(knob);
    auto* knobLook = knob->AddComponent<Image>();
    knobLook->color = Theme::parchment;
    knobLook->cornerRadius = kKnob / 2;
    knobLook->outlineColor = Theme::ink;
    knobLook->outlineWidth = Theme::rim;
    knobLook->raycastTarget = false;

    auto* toggle = go->AddComponent<Toggle>();
    toggle->graphic = fillLook;
    toggle->SetIsOnWithoutNotify(isOn);
    // Added last: Show needs the toggle's state and "Track/Knob" in place, and calling it here
    // sets the knob before the first frame.
    go->AddComponent<SwitchLook>()->Show();
    return toggle;
}

}  // namespace scenes::kit
