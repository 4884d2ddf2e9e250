#pragma once
// Plane geometry for the map generator and the map checks: convex clipping, areas, centroids,
// containment and edge crossings. Points are map canvas units, x to the right and y down.

#include <vector>

#include "campaign/MapTemplate.h"

namespace mapgen {

struct Vec {
    double x = 0, y = 0;
};

using Polygon = std::vector<Vec>;

// The part of the convex polygon on the side of the line through `on` that `inside` points
// away from: points p with (p - on) . normal <= 0.
Polygon ClipHalfPlane(const Polygon& poly, Vec on, Vec normal);

double SignedArea(const Polygon& poly);  // positive when the outline turns clockwise on screen
Vec Centroid(const Polygon& poly);

Polygon ToPolygon(const std::vector<MapPoint>& points);

// Whether p lies inside the outline or on its border (any simple polygon).
bool Contains(const std::vector<MapPoint>& poly, MapPoint p);
// Whether two segments cross or touch at a point that is not an end point shared by both.
bool SegmentsCross(MapPoint a, MapPoint b, MapPoint c, MapPoint d);
// Whether any two edges of the outline cross, other than neighbouring edges at their corner;
// a repeated corner counts as a crossing.
bool SelfIntersects(const std::vector<MapPoint>& poly);

}  // namespace mapgen
