/*
 * Answers questions about polygons given as corner lists, where the last corner joins the first
 * without being repeated. Clipping, area and centre work on Vec in double precision, and ToPolygon
 * brings map outlines over to it. Containment and crossing tests stay on MapPoint and rest on the
 * sign of Cross together with OnSegment, comparing with zero exactly, without a tolerance.
 */
#include "mapgen/Geometry.h"

#include <algorithm>
#include <cmath>

namespace mapgen {

Polygon ClipHalfPlane(const Polygon& poly, Vec on, Vec normal) {
    Polygon out;
    const size_t n = poly.size();
    const auto side = [&](Vec p) { return (p.x - on.x) * normal.x + (p.y - on.y) * normal.y; };
    for (size_t i = 0; i < n; ++i) {
        const Vec a = poly[i], b = poly[(i + 1) % n];
        const double sa = side(a), sb = side(b);
        if (sa <= 0) out.push_back(a);
        if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
            // The signed distances give the crossing's share of the edge: sa = -2 and sb = 6 give
            // t = -2 / -8 = 0.25. A corner on the line has distance 0 and is kept once above, not
            // cut again here.
            const double t = sa / (sa - sb);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

double SignedArea(const Polygon& poly) {
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec a = poly[i], b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

Vec Centroid(const Polygon& poly) {
    const double area = SignedArea(poly);
    // An outline with almost no area would divide by nearly zero below, so the mean of its corners
    // stands in; an empty one gives (0, 0).
    if (std::abs(area) < 1e-9) {
        Vec c;
        for (const Vec& p : poly) c = {c.x + p.x, c.y + p.y};
        const double n = std::max<double>(1, static_cast<double>(poly.size()));
        return {c.x / n, c.y / n};
    }
    double cx = 0, cy = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec a = poly[i], b = poly[(i + 1) % poly.size()];
        const double cross = a.x * b.y - b.x * a.y;
        cx += (a.x + b.x) * cross;
        cy += (a.y + b.y) * cross;
    }
    return {cx / (6 * area), cy / (6 * area)};
}

Polygon ToPolygon(const std::vector<MapPoint>& points) {
    Polygon poly;
    poly.reserve(points.size());
    for (const MapPoint& p : points) poly.push_back({p[0], p[1]});
    return poly;
}

namespace {
double Cross(MapPoint o, MapPoint a, MapPoint b) {
    return (static_cast<double>(a[0]) - o[0]) * (static_cast<double>(b[1]) - o[1]) -
           (static_cast<double>(a[1]) - o[1]) * (static_cast<double>(b[0]) - o[0]);
}
bool OnSegment(MapPoint a, MapPoint b, MapPoint p) {
    return std::min(a[0], b[0]) <= p[0] && p[0] <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= p[1] &&
           p[1] <= std::max(a[1], b[1]);
}
}  // namespace

bool Contains(const std::vector<MapPoint>& poly, MapPoint p) {
    bool inside = false;
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const MapPoint a = poly[i], b = poly[j];
        if (Cross(a, b, p) == 0 && OnSegment(a, b, p)) return true;
        // One end must be strictly below p and the other not, so a corner level with p is not
        // counted twice. It also means a[1] and b[1] differ, which the division needs.
        if ((a[1] > p[1]) != (b[1] > p[1])) {
            const double x = a[0] + (static_cast<double>(p[1]) - a[1]) * (static_cast<double>(b[0]) - a[0]) /
                                        (static_cast<double>(b[1]) - a[1]);
            if (p[0] < x) inside = !inside;
        }
    }
    return inside;
}

bool SegmentsCross(MapPoint a, MapPoint b, MapPoint c, MapPoint d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // The zero cases find an end lying on the other segment. Ends common to both are let through,
    // so outlines may meet at their corners.
    const auto shared = [&](MapPoint p) { return p == c || p == d; };
    if (d1 == 0 && OnSegment(c, d, a) && !shared(a)) return true;
    if (d2 == 0 && OnSegment(c, d, b) && !shared(b)) return true;
    if (d3 == 0 && OnSegment(a, b, c) && !(c == a || c == b)) return true;
    if (d4 == 0 && OnSegment(a, b, d) && !(d == a || d == b)) return true;
    return false;
}

bool SelfIntersects(const std::vector<MapPoint>& poly) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (poly[i] == poly[j]) return true;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            // The last edge ends where edge 0 starts, so those two are neighbours as well.
            const bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (adjacent) continue;
            if (SegmentsCross(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n])) return true;
        }
    return false;
}

}  // namespace mapgen
