/*
 * Wraps the kit's widgets for the console, whose rows split their width evenly. Box and Fill make
 * bare rects, placed or stretched; the others take a kit widget and override its font size,
 * padding or layout values after it is built. Button passes through Even, so it fits a ButtonRow
 * as it is, and a caller outside a layout group places it afterwards.
 */
#include "scenes/console/ConsoleWidgets.h"

#include <utility>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Kit.h"

namespace scenes::console {

using namespace engine;
using namespace engine::ui;

GameObject* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Place(anchor, pos, size);
    return go;
}

GameObject* Fill(GameObject* parent, const std::string& name, float left, float top, float right, float bottom) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Stretch(left, top, right, bottom);
    return go;
}

Image* PanelLook(GameObject* go, Color color) {
    auto* image = go->AddComponent<Image>();
    // `color` works as a switch, not as a fill: kNight picks the Night style and any other value
    // gives Dusk.
    kit::StylePanel(image, color == palette::kNight ? kit::PanelStyle::Night : kit::PanelStyle::Dusk);
    return image;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, TextAnchor align,
            Color color) {
    Text* t = kit::Label(parent, name, text, size, size >= kit::Theme::heading ? kit::Theme::bookFace : kit::Theme::sansFace,
                         color);
    t->alignment = align;
    t->overflow = Text::Overflow::Shrink;
    t->raycastTarget = false;
    return t;
}

ui::Button* Button(GameObject* parent, const std::string& name, const std::string& label, std::function<void()> onClick,
                   bool primary) {
    ui::Button* button = primary ? kit::PrimaryButton(parent, name, label) : kit::SecondaryButton(parent, name, label);
    // Narrow insets: five buttons share a row on a phone, and the label is centred anyway.
    if (auto* row = button->GetComponent<LayoutGroup>()) row->padding = {8, 8, 8, 8};
    if (auto* text = button->GetComponentInChildren<Text>()) text->fontSize = kButtonLabel;
    Even(button->gameObject(), kRowHeight);
    // An empty std::function would throw when called, so it is not added; the caller can still add
    // listeners to the returned button.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

void Even(GameObject* go, float height) {
    // Kit buttons already carry a LayoutElement; reusing it replaces their values instead of
    // leaving two elements on one object.
    auto* e = go->GetComponent<LayoutElement>();
    if (!e) e = go->AddComponent<LayoutElement>();
    e->minWidth = kit::Theme::touchTarget;
    // A preferred width of 0 keeps the label's length out of the sharing: four children in a row
    // 1000 wide, without gaps, get 250 each.
    e->preferredWidth = 0;
    e->flexibleWidth = 1;
    if (height >= 0) {
        e->minHeight = e->preferredHeight = height;
        e->flexibleHeight = 0;
    }
}

GameObject* ButtonRow(GameObject* parent, const std::string& name, float height) {
    GameObject* row = kit::Row(parent, name, kit::Theme::gap)->gameObject();
    // No fixed width (-1): the row gets it from its flexible share, while the height stays fixed.
    kit::Size(row, -1, height);
    kit::Flexible(row, 1, 0);
    return row;
}

}  // namespace scenes::console
