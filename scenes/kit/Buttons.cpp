/*
 * Builds the kit's buttons from an Image, layout values and a Button component on one object. The
 * two labelled kinds share LabelButton and differ in colours, and the primary one also sets its
 * own pressed tint; the icon kind is a clear hit area with a smaller picture inside. The initial
 * placement counts outside a layout group, and inside one the LayoutElement values take over.
 */
#include "scenes/kit/Buttons.h"

#include <algorithm>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Icon.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

namespace {

Button* LabelButton(GameObject* parent, const std::string& name, const std::string& label, Color fill, Color rim,
                    Color ink) {
    GameObject* go = GameObject::Create(name, parent);
    // Outside a layout group the button is a touch target of its own at the parent's centre.
    RectTransform::Ensure(go)->Place({0.5f, 0.5f}, {0, 0}, {480, Theme::buttonHeight});
    auto* image = go->AddComponent<Image>();
    image->color = fill;
    image->cornerRadius = Theme::cornerRadius;
    image->outlineColor = rim;
    image->outlineWidth = Theme::rim;

    // The label decides the width; the button never gets lower than a touch target.
    auto* group = go->AddComponent<HorizontalLayoutGroup>();
    // The vertical padding of 8 + 8 leaves the label 96 of the preferred 112.
    group->padding = {40, 40, 8, 8};
    group->childAlignment = TextAnchor::MiddleCenter;
    group->childControlWidth = group->childControlHeight = true;
    auto* element = go->AddComponent<LayoutElement>();
    element->minWidth = Theme::touchTarget;
    element->minHeight = Theme::touchTarget;
    element->preferredHeight = Theme::buttonHeight;
    element->flexibleHeight = 0;

    Text* text = Label(go, "Text", label, Theme::figure, Theme::sansFace, ink);
    text->bold = true;
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    // With wrapping off, a label too long for its button stays on one line and gets smaller
    // instead of breaking or spilling over the rim.
    text->overflow = Text::Overflow::Shrink;
    text->raycastTarget = false;

    auto* button = go->AddComponent<Button>();
    // Press and disabled effects act on this graphic, so it has to be the filled body.
    button->targetGraphic = image;
    button->pressedSink = {0, Theme::pressedSink};
    button->disabledAlpha = Theme::disabledAlpha;
    return button;
}

}  // namespace

Button* PrimaryButton(GameObject* parent, const std::string& name, const std::string& label) {
    Button* button = LabelButton(parent, name, label, Theme::gold, Theme::goldPressed, Theme::ink);
    // Darkening gold by the pressed tint lands on the pressed gold of the palette.
    const Color& g = Theme::gold;
    const Color& p = Theme::goldPressed;
    // The tint multiplies each channel: a gold channel of 0.8 with a pressed one of 0.6 gives
    // 0.75, and 0.8 * 0.75 is 0.6 again. No channel of Theme::gold may be 0, since it is the
    // divisor.
    button->pressedTint = {p.r / g.r, p.g / g.g, p.b / g.b, 1};
    return button;
}

Button* SecondaryButton(GameObject* parent, const std::string& name, const std::string& label) {
    return LabelButton(parent, name, label, Theme::dusk, Theme::gold, Theme::parchment);
}

Button* IconButton(GameObject* parent, const std::string& name, const std::string& iconId, float iconSize) {
    // An icon of 64 gets a side of 96, the touch target; one of 128 gets 128. The icon is drawn at
    // its own size either way.
    const float side = std::max(iconSize, Theme::touchTarget);
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Place({0.5f, 0.5f}, {0, 0}, {side, side});
    Size(go, side, side);
    Flexible(go, 0, 0);
    // The hit area: drawn clear, but it takes the taps.
    auto* area = go->AddComponent<Image>();
    area->color = Color::Clear();
    Image* icon = Icon(go, "Icon", iconId, iconSize);
    auto* button = go->AddComponent<Button>();
    // The icon is the target, not the area: a tint on a clear image would not be seen. Icon turns
    // its own raycasts off, so the taps land on the area around and behind it.
    button->targetGraphic = icon;
    button->pressedSink = {0, Theme::pressedSink};
    button->disabledAlpha = Theme::disabledAlpha;
    return button;
}

}  // namespace scenes::kit
