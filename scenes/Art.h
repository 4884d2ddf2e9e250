#pragma once
// Procedural art for the scenes: gradients, circles and landscape silhouettes, all drawn
// from code (the game ships no third-party art). Shapes are deterministic: each takes its
// own seed, so the engine's random source (and --seed) is never touched by drawing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace scenes::art {

using engine::Color;
using engine::Vec2;

// A vertical gradient `height` pixels high (and `width` wide) through colour stops at
// fractions 0 (top) .. 1 (bottom).
engine::ui::SpriteRef VerticalGradient(std::string name, const std::vector<std::pair<float, Color>>& stops,
                                       int height, int width = 2);

// A soft round glow: `color` at the centre fading to transparent at the rim.
engine::ui::SpriteRef RadialGlow(std::string name, int size, Color color);

// A regular polygon approximating a circle.
std::vector<Vec2> Circle(Vec2 center, float radius, int segments = 48);

// A diamond (a square on its corner).
std::vector<Vec2> Diamond(Vec2 center, float halfWidth, float halfHeight);

// A land silhouette `width` wide: a ridge line around `baseY` (y down), closed along
// `bottom`. `roughness` 0 gives rolling hills, 1 jagged peaks; `amplitude` is the ridge's
// height range. `points` along the ridge should be a power of two for the finest peaks.
std::vector<Vec2> Ridge(float width, float baseY, float bottom, float amplitude, float roughness, uint32_t seed,
                        int points = 64);

// The ridge's height at x, for placing things on it.
float RidgeHeightAt(const std::vector<Vec2>& ridge, float x);

// A castle silhouette standing on `groundY`, centred at `centerX`: a keep with towers and
// crenellations, `scale` 1 being about 420 units wide.
std::vector<Vec2> Castle(float centerX, float groundY, float scale);

}  // namespace scenes::art
