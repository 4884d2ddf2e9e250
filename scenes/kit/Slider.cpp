/*
 * Builds a slider from plain images and hands its fill and knob to the engine's Slider, which
 * moves them with the value. The drawn parts ignore taps, so a clear image on the row's own object
 * takes the finger over the full height.
 */
#include "scenes/kit/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

engine::ui::Slider* Slider(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go);
    Size(go, -1, Theme::touchTarget);
    GameObject* track = Fill(go, "Track");
    // Insets of 36 above and below leave 96 - 72 = 24 of the row's height, so a radius of 12
    // rounds the ends fully.
    RectTransform::Of(track)->Stretch(24, 36, 24, 36);
    auto* trackImage = track->AddComponent<Image>();
    trackImage->color = Theme::nightBar;
    trackImage->cornerRadius = 12;
    trackImage->raycastTarget = false;
    GameObject* fill = Fill(track, "Fill");
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->color = Theme::gold;
    fillImage->cornerRadius = 12;
    fillImage->raycastTarget = false;
    GameObject* knob = GameObject::Create("Handle", track);
    RectTransform::Ensure(knob)->sizeDelta = {64, 64};
    auto* knobImage = knob->AddComponent<Image>();
    knobImage->color = Theme::parchment;
    knobImage->cornerRadius = 32;
    knobImage->outlineColor = Theme::goldPressed;
    knobImage->outlineWidth = Theme::rim;
    knobImage->raycastTarget = false;
    auto* hit = go->AddComponent<Image>();
    hit->color = Color::Clear();
    // Qualified because the function Slider hides the engine's type of that name here.
    auto* slider = go->AddComponent<engine::ui::Slider>();
    slider->fillRect = RectTransform::Of(fill);
    slider->handleRect = RectTransform::Of(knob);
    return slider;
}

}  // namespace scenes::kit
