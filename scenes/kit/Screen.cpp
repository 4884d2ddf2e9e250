/*
 * Assembles a screen's canvas and returns the node its controls go under, not the canvas root. The
 * SafeArea sits on "Content" alone, so the background still reaches the edges of the display.
 */
#include "scenes/kit/Screen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

GameObject* Screen(GameObject* parent, const std::string& name, int sortingOrder, bool background) {
    GameObject* root = GameObject::Create(name, parent);
    RectTransform::Ensure(root)->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    canvas->sortingOrder = sortingOrder;
    // Created before "Content" so that it lies beneath the controls.
    if (background) {
        GameObject* bg = GameObject::Create("Background", root);
        RectTransform::Ensure(bg)->Stretch();
        auto* image = bg->AddComponent<Image>();
        image->color = Theme::night;
        // The background is decoration and must not take taps.
        image->raycastTarget = false;
    }
    GameObject* content = GameObject::Create("Content", root);
    RectTransform::Ensure(content)->Stretch();
    content->AddComponent<SafeArea>();
    return content;
}

}  // namespace scenes::kit
