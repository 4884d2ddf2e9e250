#include "scenes/console/ConsoleWidgets.h"

#include <utility>

#include "engine/ui/RectTransform.h"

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
    image->color = color;
    image->cornerRadius = 24;
    image->outlineColor = Color{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1};
    image->outlineWidth = 4;
    image->shadowColor = Color{0, 0, 0, 0.35f};
    image->shadowBlur = 16;
    image->shadowOffset = {0, 6};
    return image;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, TextAnchor align,
            Color color) {
    GameObject* go = Fill(parent, name);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->overflow = Text::Overflow::Shrink;
    return t;
}

ui::Button* Button(GameObject* parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 pos,
                   Vec2 size, std::function<void()> onClick, bool primary) {
    GameObject* go = Box(parent, name, anchor, pos, size);
    Image* look = PanelLook(go, primary ? palette::kGold : palette::kDusk);
    look->cornerRadius = 16;
    look->outlineColor = primary ? Color{0xc4 / 255.0f, 0x91 / 255.0f, 0x3a / 255.0f, 1} : palette::kGold;
    look->shadowBlur = 8;
    look->shadowOffset = {0, 4};
    Text* text = Label(go, "Text", label, kCaption, TextAnchor::MiddleCenter, primary ? palette::kInk : palette::kText);
    RectTransform::Of(text->gameObject())->Stretch(12, 4, 12, 4);
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = look;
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
