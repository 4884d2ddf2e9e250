/*
 * Builds two small indicators out of rounded images. ProgressBar returns the inner fill, not the
 * track, so the caller can move the bar; Badge returns its label, and a change of text resizes the
 * mark through its layout group.
 */
#include "scenes/kit/Progress.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Texts.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

namespace {
// Corner radii below are half of these heights, which rounds the ends into semicircles.
constexpr float kBarHeight = 40, kBadgeHeight = 48;
}

Image* ProgressBar(GameObject* parent, const std::string& name, float fraction, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    // The 480 width serves a bar outside a layout group. Within one, the element fixes the height
    // at 40, and the width comes from its weight of 1.
    RectTransform::Ensure(go)->Place({0.5f, 0.5f}, {0, 0}, {480, kBarHeight});
    Size(go, -1, kBarHeight);
    Flexible(go, 1, 0);
    auto* track = go->AddComponent<Image>();
    track->color = Theme::nightBar;
    track->cornerRadius = kBarHeight / 2;
    track->outlineColor = Theme::duskRim;
    track->outlineWidth = Theme::rim;
    track->raycastTarget = false;

    // The inset clears the track's rim and leaves 4 units of the track's colour around the fill.
    GameObject* fillObject = Fill(go, "Fill", Theme::rim + 4);
    auto* fill = fillObject->AddComponent<Image>();
    fill->color = color;
    fill->filled = true;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // Clamps the starting value, so 1.3 shows as a full bar and -0.2 as an empty one. Later writes
    // to fillAmount do not pass through here.
    fill->fillAmount = mathf::Clamp01(fraction);
    fill->raycastTarget = false;
    return fill;
}

Text* Badge(GameObject* parent, const std::string& name, const std::string& text, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    // Its centre on the parent's top-right corner, growing both ways with its text.
    RectTransform::Ensure(go)->Place({1, 0}, {-8, 8}, {kBadgeHeight, kBadgeHeight});
    // A centre pivot spreads growth evenly: going from 48 to 80 wide adds 16 on each side.
    RectTransform::Of(go)->pivot = {0.5f, 0.5f};
    // Keeps a layout group on the parent from giving the badge a slot among its children.
    go->AddComponent<LayoutElement>()->ignoreLayout = true;
    auto* mark = go->AddComponent<Image>();
    mark->color = color;
    mark->cornerRadius = kBadgeHeight / 2;
    mark->outlineColor = Theme::ink;
    mark->outlineWidth = Theme::rim;
    mark->raycastTarget = false;
    auto* group = go->AddComponent<HorizontalLayoutGroup>();
    group->padding = {16, 16, 0, 0};
    group->childAlignment = TextAnchor::MiddleCenter;
    group->childControlWidth = group->childControlHeight = true;
    group->fitWidth = true;
    Text* label = Caption(go, "Text", text, Theme::ink);
    label->bold = true;
    // On a single line the text's full width is what the mark fits itself to.
    label->wrap = false;
    label->alignment = TextAnchor::MiddleCenter;
    return label;
}

}  // namespace scenes::kit
