/*
 * Builds overlay pieces as engine objects: Screen makes the root that callers parent their content
 * to, and Label and Button add a child and return its component for further set-up. Button calls
 * Label for its caption.
 */
#include "services/common/Overlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace services::overlay {

using namespace engine;
using namespace engine::ui;

GameObject* Screen(const std::string& name, int sortingOrder, Color backdrop) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    RectTransform::Ensure(root);
    GameObject* back = GameObject::Create("Backdrop", root);
    RectTransform::Ensure(back)->Stretch();
    back->AddComponent<Image>()->color = backdrop;
    return root;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize, float inset) {
    GameObject* go = GameObject::Create(name, parent);
    // An inset of 40 leaves 40 units at the left and right and 20 at the top and bottom.
    RectTransform::Ensure(go)->Stretch(inset, inset / 2, inset, inset / 2);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color::White();
    return t;
}

// The class is written engine::ui::Button throughout because this function's own name hides it
// inside the namespace.
engine::ui::Button* Button(GameObject* parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 size,
                           Color color, float cornerRadius, int fontSize) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Place(anchor, {0, 0}, size);
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    auto* button = go->AddComponent<engine::ui::Button>();
    // The default inset of 0 lets the caption's rectangle cover the whole button.
    Label(go, "Text", label, fontSize);
    return button;
}

}  // namespace services::overlay
