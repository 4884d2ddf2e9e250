#pragma once
// The few pieces the services' own full-screen overlays (the house video, the sandbox store's
// confirmation) are built from: a top canvas with a backdrop, white centred labels and
// rounded buttons. Build them inside an AwakeBatch, like any prefab.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace services::overlay {

// A top-level canvas drawn at `sortingOrder`, covered by a "Backdrop" image of `backdrop`.
engine::GameObject* Screen(const std::string& name, int sortingOrder, engine::Color backdrop);

// A white label stretched over its parent, `inset` units in from its left and right sides
// (half that from the top and bottom).
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                        float inset = 0);

// A rounded button of `size` centred at `anchor` (fractions of the parent) with a "Text" label.
engine::ui::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& label,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Color color, float cornerRadius,
                           int fontSize);

}  // namespace services::overlay
