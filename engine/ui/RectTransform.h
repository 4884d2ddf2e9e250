#pragma once
// The layout rect of a UI object, anchored to its parent's rect.
//
// Coordinates are canvas units (the 1080 x 1920 portrait reference), x to the right and y
// DOWN, origin at the top-left of the parent's rect. anchorMin/anchorMax are fractions of the
// parent's rect ((0,0) top-left, (1,1) bottom-right); the rect's corners are the anchor
// corners plus offsetMin/offsetMax. When both anchors coincide the rect is sizeDelta large
// with its pivot at the anchor point plus anchoredPosition.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};  // scales about the pivot (tweens use it); children follow
    // Added to anchoredPosition by the Animator's offset tweens, kept apart so that a layout
    // group placing the rect and a tween nudging it never overwrite each other.
    Vec2 animatedOffset{0, 0};
    // Degrees clockwise about the pivot. Children turn with the rect; layout and WorldRect
    // ignore it (they describe the unturned rect), drawing and hit tests follow it.
    float rotation = 0;
    // Added to the rect's position while a button is held down (the sink of a pressed button),
    // apart from layout and tweens for the same reason as animatedOffset.
    Vec2 pressOffset{0, 0};

    // The turn of this rect and its ancestors: maps a point of the unturned layout (canvas
    // units) to where it is drawn. Identity when nothing above turns.
    struct Turn {
        float cos = 1, sin = 0;
        Vec2 shift{0, 0};
        float degrees = 0;
        bool identity = true;
        Vec2 Apply(Vec2 p) const { return {cos * p.x - sin * p.y + shift.x, sin * p.x + cos * p.y + shift.y}; }
        Vec2 Inverse(Vec2 p) const {
            const Vec2 q = p - shift;
            return {cos * q.x + sin * q.y, -sin * q.x + cos * q.y};
        }
    };
    Turn WorldTurn() const;

    // The rect's corners relative to its anchor corners (top-left and bottom-right). Setting
    // one keeps the other corner where it is.
    Vec2 offsetMin() const;
    void offsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void offsetMax(Vec2 v);

    // The rect in the parent's space (top-left origin of the parent's rect).
    Rect LocalRect() const;
    // The same for a parent rect of `parentSize`, without looking up the tree (for walking
    // many siblings whose parent is known).
    Rect RectInParent(Vec2 parentSize) const;
    // The rect in canvas units, relative to the canvas's top-left, scale applied.
    Rect WorldRect() const;
    // The rect of the parent (the canvas rect for a top-level UI object).
    Rect ParentRect() const;

    // Canvas units per local unit (the product of the scales down to this rect).
    Vec2 WorldScale() const;
    // A point in this rect's local space (units from its unscaled top-left) to canvas units,
    // and back; polygons of images and laid-out text lines live in local space.
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;
    // The pivot in canvas units; setting it moves the rect (through anchoredPosition).
    Vec2 WorldPivot() const;
    void SetWorldPivot(Vec2 world);
    // Resizes the rect to `size` whatever its anchors (sizeDelta absorbs the anchor span).
    void SetSizeWithCurrentAnchors(Vec2 size);

    // Convenience setters used by scene builders.
    void SetAnchors(Vec2 min, Vec2 max);
    // Stretches to the parent with the given insets (left, top, right, bottom).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Fixed size at an anchor point (anchors = pivot = `anchor`), offset by `pos`.
    void Place(Vec2 anchor, Vec2 pos, Vec2 size);

    // The rect transform of an object, or nullptr.
    static RectTransform* Of(const GameObject* go);
    // Adds one if missing; nullptr for a destroyed object.
    static RectTransform* Ensure(GameObject* go);

    // How this object's local space maps to canvas units: canvas = origin + local * k.
    struct Frame {
        Vec2 origin{0, 0};
        Vec2 k{1, 1};
        Vec2 size{0, 0};  // the rect's unscaled size in local units
        bool operator==(const Frame&) const = default;
    };

private:
    // Every graphic asks for its rect, often several times a frame, and the answer depends on
    // every rect above it. The frame is kept with the fields and the parent frame it was made
    // from, and made again only when one of them differs: a change anywhere above shows as a
    // different parent frame one level down. The links up the tree (which rect or canvas this
    // one is laid out in) are kept until the tree changes shape.
    struct Inputs {
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta, scale;
        bool operator==(const Inputs&) const = default;
    };
    struct FrameCache {
        uint64_t tree = 0;
        const RectTransform* parentRect = nullptr;  // laid out in this rect's frame...
        const Canvas* canvas = nullptr;             // ...or in this root canvas's
        bool isRootCanvas = false;                  // this rect is the root canvas itself
        bool valid = false;
        Inputs inputs;
        Frame parent;
        Frame frame;
    };
    mutable FrameCache cache_;

    void Relink() const;
    Frame ParentFrame() const;
    const Frame& CachedFrame() const;
};

}  // namespace engine::ui
