#include "scenes/console/ConsoleWidgets.h"

#include <utility>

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

ui::Button* Button(GameObject* parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 pos,
                   Vec2 size, std::function<void()> onClick, bool primary) {
    ui::Button* button = primary ? kit::PrimaryButton(parent, name, label) : kit::SecondaryButton(parent, name, label);
    RectTransform::Of(button->gameObject())->Place(anchor, pos, size);
    // One size for every label of the console, so a row of buttons reads evenly.
    if (auto* text = button->GetComponentInChildren<Text>()) text->fontSize = 36;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

InputField* Field(GameObject* parent, const std::string& name, const std::string& placeholder, Vec2 anchor, Vec2 pos,
                  Vec2 size, InputField::ContentType type) {
    GameObject* go = Box(parent, name, anchor, pos, size);
    Image* look = PanelLook(go, palette::kNight);
    look->cornerRadius = 12;
    look->outlineColor = palette::kGold;
    look->shadowColor = Color::Clear();
    Text* hint = Label(go, "Placeholder", placeholder, kCaption, TextAnchor::MiddleLeft, Color{0.7f, 0.68f, 0.78f, 1});
    RectTransform::Of(hint->gameObject())->Stretch(20, 0, 20, 0);
    Text* text = Label(go, "Text", "", kBody, TextAnchor::MiddleLeft);
    RectTransform::Of(text->gameObject())->Stretch(20, 0, 20, 0);
    text->overflow = Text::Overflow::Clip;
    auto* field = go->AddComponent<InputField>();
    field->contentType = type;
    field->characterLimit = 9;
    field->textComponent = text;
    field->placeholder = hint;
    return field;
}

}  // namespace scenes::console
