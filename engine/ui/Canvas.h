#pragma once
// The root of a UI tree. It scales the 1080 x 1920 portrait reference layout to the screen:
// the canvas is `referenceResolution` wide or high (matchWidthOrHeight 0 = match width,
// 1 = match height) and the other side follows the screen's aspect, so a portrait phone sees
// the whole reference width and a taller or shorter screen sees more or less height.
// Canvases draw in `sortingOrder`, then in the order they were created.
//
// A canvas nested under another is laid out as an ordinary rect of its parent (and shares the
// root canvas's scale) but draws and takes taps at its own sortingOrder.
//
// ScaleMode::Expand fits the whole reference into any screen and extends the long side: the
// canvas is at least 1080 x 1920 units, wider on a tablet (3:4) and taller on a long phone
// (9:19.5), so nothing authored for the reference leaves the screen. SafeArea (SafeArea.h)
// keeps controls inside the house margins and the device's notches.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Camera;

class Canvas : public Component {
public:
    enum class ScaleMode { MatchWidthOrHeight = 0, Expand = 1 };

    Vec2 referenceResolution{1080, 1920};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 match width, 1 match height (MatchWidthOrHeight only)
    int sortingOrder = 0;
    // A canvas that stands for the game world (the map) rather than the interface: its
    // graphics take taps as usual, but EventSystem::IsPointerOverGameObject does not count
    // them, so "a tap that is not on the interface" means a tap on the world.
    bool worldSpace = false;
    // Overlay: drawn straight over the screen. CameraSpace: part of the world a camera films
    // (Camera.h, `worldCamera`): while the camera lives, a tap on the canvas is a tap on the
    // world, as with worldSpace.
    enum class RenderMode { Overlay = 0, CameraSpace = 1 };
    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    // A nested canvas draws and takes taps at its own sortingOrder (on, the default), or in its
    // place within its parent canvas's tree, as any other child (off). A root canvas always
    // has its own order.
    bool overrideSorting = true;

    // Whether the canvas stands for the world: worldSpace, or bound to a live camera.
    bool IsWorld() const;
    // Whether the canvas draws in a turn of its own (a root, or a nested canvas that overrides
    // its sorting), rather than inside its parent's.
    bool DrawsOnItsOwn() const;

    // Screen pixels per canvas unit for the current screen size.
    float ScaleFactor() const;
    // The canvas rect in canvas units (origin top-left).
    Rect CanvasRect() const;
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * ScaleFactor(); }

    // The screen (window or offscreen surface) size in pixels, set by the front end.
    static void SetScreenSize(int width, int height);
    static Vec2Int ScreenSize();
    // The device's unsafe borders in screen pixels (notches, rounded corners, gesture bars),
    // set by the front end; zero on a desktop.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    static void SetSafeInsets(Insets screenPixels);
    static Insets SafeInsets();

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
    // The scale last worked out for this canvas and what it was worked out from: every rect
    // asks for its canvas's rect, and the scale costs a log and an exp each time.
    struct ScaleMemo {
        Vec2Int screen{0, 0};
        Vec2 reference{0, 0};
        float match = 0;
        ScaleMode mode = ScaleMode::MatchWidthOrHeight;
        float scale = 1;
        bool valid = false;
    };
    mutable ScaleMemo scaleMemo_;
    float OwnScale() const;
};

}  // namespace engine::ui
