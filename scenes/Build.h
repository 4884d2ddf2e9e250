#pragma once
// Small helpers for scene builders: a canvas and its usual children in one call each.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes::build {

// A top-level object with a Canvas on the 1080 x 1920 reference, matching the width.
engine::GameObject* Canvas(const std::string& name, int sortingOrder = 0);

// A child with only a rect, stretched over its parent with insets (left, top, right, bottom).
engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, float left = 0, float top = 0,
                          float right = 0, float bottom = 0);

// An image stretched over its parent.
engine::ui::Image* FullImage(engine::GameObject* parent, const std::string& name, engine::Color color);

// An image of `size` placed at `anchor` (fractions of the parent) plus `pos`: Placed puts the
// image's own anchor point there (its top-left for anchor (0, 0)), Centered its centre.
engine::ui::Image* PlacedImage(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 pos, engine::Vec2 size, engine::Color color);
engine::ui::Image* CenteredImage(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                                 engine::Vec2 pos, engine::Vec2 size, engine::Color color);

// A filled polygon over the whole parent rect (its points in the parent's local units).
engine::ui::Image* Polygon(engine::GameObject* parent, const std::string& name, std::vector<engine::Vec2> points,
                           engine::Color color);

// A label of `size` placed at `anchor` plus `pos`.
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                        engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, engine::Color color,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);

}  // namespace scenes::build
