/*
 * Builds UI objects in one call each and returns the object or component for the caller to adjust
 * further. Every child builder creates its object under the given parent and sets its rect before
 * any image or text is added. Polygon goes through FullImage, FullImage through Panel, and
 * CenteredImage through PlacedImage, so a change to an inner one carries into those built on it.
 */
#include "scenes/Build.h"

#include "engine/ui/Canvas.h"

namespace scenes::build {

using namespace engine;
using namespace engine::ui;

GameObject* Canvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->referenceResolution = {1080, 1920};
    // With the match at 0 the width alone sets the scale: a screen 540 wide draws each unit at
    // half a pixel, however tall it is.
    canvas->matchWidthOrHeight = 0;
    canvas->sortingOrder = sortingOrder;
    return go;
}

GameObject* Panel(GameObject* parent, const std::string& name, float left, float top, float right, float bottom) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Stretch(left, top, right, bottom);
    return go;
}

Image* FullImage(GameObject* parent, const std::string& name, Color color) {
    GameObject* go = Panel(parent, name);
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Image* PlacedImage(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Place(anchor, pos, size);
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Image* CenteredImage(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color color) {
    Image* image = PlacedImage(parent, name, anchor, pos, size, color);
    // Changing only the pivot keeps the anchor, offset and size that Place has set. At anchor (0,
    // 0) and pos (100, 100), a 40 x 40 image covers 80 to 120 each way instead of 100 to 140.
    RectTransform::Of(image->gameObject())->pivot = {0.5f, 0.5f};
    return image;
}

Image* Polygon(GameObject* parent, const std::string& name, std::vector<Vec2> points, Color color) {
    Image* image = FullImage(parent, name, color);
    // The points came by value, so a caller passing a named list keeps its own and can still
    // measure it afterwards.
    image->polygon = std::move(points);
    return image;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize, Vec2 anchor, Vec2 pos,
            Vec2 size, Color color, TextAnchor alignment) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Place(anchor, pos, size);
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

}  // namespace scenes::build
