#pragma once
// The root of a UI tree. It scales the 1080 x 1920 portrait reference layout to the screen:
// the canvas is `referenceResolution` wide or high (matchWidthOrHeight 0 = match width,
// 1 = match height) and the other side follows the screen's aspect, so a portrait phone sees
// the whole reference width and a taller or shorter screen sees more or less height.
// Canvases draw in `sortingOrder`, then in the order they were created.
//
// A canvas nested under another is laid out as an ordinary rect of its parent (and shares the
// root canvas's scale) but draws and takes taps at its own sortingOrder.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0 match width, 1 match height
    int sortingOrder = 0;
    // A canvas that stands for the game world (the map) rather than the interface: its
    // graphics take taps as usual, but EventSystem::IsPointerOverGameObject does not count
    // them, so "a tap that is not on the interface" means a tap on the world.
    bool worldSpace = false;

    // Screen pixels per canvas unit for the current screen size.
    float ScaleFactor() const;
    // The canvas rect in canvas units (origin top-left).
    Rect CanvasRect() const;
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * ScaleFactor(); }

    // The screen (window or offscreen surface) size in pixels, set by the front end.
    static void SetScreenSize(int width, int height);
    static Vec2Int ScreenSize();

    // Every live canvas in drawing order.
    static std::vector<Canvas*> All();

    // The nearest canvas of an object (itself or an ancestor), and the topmost one, whose
    // scale and rect the tree is laid out in. nullptr outside any canvas.
    static Canvas* Of(const GameObject* go);
    static Canvas* RootOf(const GameObject* go);
    // Scale and rect of a canvas with the default settings, for UI objects outside any canvas.
    static float DefaultScaleFactor();
    static Rect DefaultRect();

    void Awake() override;
    void OnDestroy() override;

private:
    uint64_t order_ = 0;
};

}  // namespace engine::ui
