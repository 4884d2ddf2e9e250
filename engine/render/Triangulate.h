#pragma once
// Ear clipping: splits a simple polygon (convex or concave, either winding) into triangles.
// Map regions are hand-drawn concave outlines, so a fan from one vertex is not enough.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

// Returns vertex indices, three per triangle (polygon.size() - 2 triangles for a simple
// polygon). Repeated and collinear vertices are tolerated; a self-intersecting outline still
// yields triangles covering roughly its area instead of failing. Fewer than 3 vertices: none.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon);

// Signed area (positive when the vertices run clockwise on screen, y down).
float SignedArea(const std::vector<Vec2>& polygon);

}  // namespace engine::render
