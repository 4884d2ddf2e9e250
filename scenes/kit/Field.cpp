#include "scenes/kit/Field.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Panel.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

namespace {
// The placeholder reads as a hint, not as typed text: parchment dimmed towards the dusk.
constexpr Color kHint = Hex("#b3adc7");
constexpr float kInset = 20;
}  // namespace

InputField* Field(GameObject* parent, const std::string& name, const std::string& placeholder,
                  InputField::ContentType type, int characterLimit) {
    GameObject* go = GameObject::Create(name, parent);
    // Outside a layout group the field sits at the parent's centre, as a button does.
    RectTransform::Ensure(go)->Place({0.5f, 0.5f}, {0, 0}, {480, Theme::buttonHeight});
    auto* look = go->AddComponent<Image>();
    StylePanel(look, PanelStyle::Night);
    look->cornerRadius = Theme::cornerRadius / 2;
    look->outlineColor = Theme::gold;
    look->shadowColor = Color::Clear();  // a well, not a card
    auto* element = go->AddComponent<LayoutElement>();
    element->minWidth = Theme::touchTarget;
    element->minHeight = Theme::touchTarget;
    element->preferredWidth = 0;
    element->preferredHeight = Theme::buttonHeight;
    element->flexibleWidth = 1;
    element->flexibleHeight = 0;

    Text* hint = Caption(go, "Placeholder", placeholder, kHint);
    RectTransform::Of(hint->gameObject())->Stretch(kInset, 0, kInset, 0);
    hint->wrap = false;
    hint->overflow = Text::Overflow::Ellipsis;
    Text* text = Body(go, "Text", "");
    RectTransform::Of(text->gameObject())->Stretch(kInset, 0, kInset, 0);
    text->wrap = false;
    text->overflow = Text::Overflow::Clip;

    auto* field = go->AddComponent<InputField>();
    field->contentType = type;
    field->characterLimit = characterLimit;
    field->textComponent = text;
    field->placeholder = hint;
    return field;
}

}  // namespace scenes::kit
