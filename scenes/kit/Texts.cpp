/*
 * Creates the text styles of the kit. Title, Heading, Body, Figure and Caption each pass a size
 * and font face to Label, which builds the object and returns its Text, so callers can still
 * adjust alignment, wrapping or weight afterwards.
 */
#include "scenes/kit/Texts.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Layout.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, const char* face,
            Color color) {
    GameObject* go = GameObject::Create(name, parent);
    // Outside a layout group the label fills its parent; callers in a group get it placed.
    RectTransform::Ensure(go)->Stretch();
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->font = face;
    label->color = color;
    label->alignment = TextAnchor::MiddleLeft;
    // A floor for text that shrinks to fit, as tab labels do.
    label->minFontSize = Theme::minimumText;
    // In a row the label takes spare width and so pushes what follows to the far end, as in
    // Switch. In a column it claims no spare height. A later call to Flexible on the same object
    // replaces these weights.
    Flexible(go, 1, 0);
    return label;
}

Text* Title(GameObject* parent, const std::string& name, const std::string& text, Color color) {
    return Label(parent, name, text, Theme::title, Theme::bookFace, color);
}

Text* Heading(GameObject* parent, const std::string& name, const std::string& text, Color color) {
    return Label(parent, name, text, Theme::heading, Theme::bookFace, color);
}

Text* Body(GameObject* parent, const std::string& name, const std::string& text, Color color) {
    return Label(parent, name, text, Theme::body, Theme::sansFace, color);
}

Text* Figure(GameObject* parent, const std::string& name, const std::string& text, Color color) {
    Text* label = Label(parent, name, text, Theme::figure, Theme::sansFace, color);
    label->bold = true;
    // Digits of equal width keep a changing number from shifting sideways as it counts.
    label->tabularDigits = true;
    return label;
}

Text* Caption(GameObject* parent, const std::string& name, const std::string& text, Color color) {
    return Label(parent, name, text, Theme::caption, Theme::sansFace, color);
}

}  // namespace scenes::kit
