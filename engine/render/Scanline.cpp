/*
 * Turns a polygon into pixel rectangles by scanning rows from top to bottom. Edges are turned to
 * point downwards and sorted by their top, then each row sorts the crossings at its centre and
 * pairs them into spans. A span matching one from the row above extends that rectangle instead of
 * adding another. Rectangles already in the caller's vector are left alone.
 */
#include "engine/render/Scanline.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

void PolygonSpans(const std::vector<SDL_FPoint>& poly, int rowBegin, int rowEnd, std::vector<SDL_Rect>& out) {
    const size_t n = poly.size();
    if (n < 3) return;
    float minY = poly[0].y, maxY = poly[0].y;
    for (const SDL_FPoint& p : poly) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // A row takes part when its centre is within the polygon's height: minY 2.3 gives ceil(1.8) =
    // 2, with its centre at 2.5.
    const int y0 = std::max(rowBegin, static_cast<int>(std::ceil(minY - 0.5f)));
    const int y1 = std::min(rowEnd, static_cast<int>(std::floor(maxY - 0.5f)) + 1);
    if (y0 >= y1) return;

    // Edges that span some row, so each row tests only those it might cross.
    struct Edge {
        float yTop, yBottom, x, slope;  // x at yTop; dx per unit of y
    };
    std::vector<Edge> edges;
    edges.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        SDL_FPoint a = poly[i], b = poly[(i + 1) % n];
        // Skipping horizontal edges keeps the slope's divisor above zero.
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)});
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });

    std::vector<float> xs;
    std::vector<size_t> open, next;  // indices into `out` of the previous row's spans
    size_t firstEdge = 0;
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        while (firstEdge < edges.size() && edges[firstEdge].yBottom <= yc) ++firstEdge;
        xs.clear();
        for (size_t e = firstEdge; e < edges.size() && edges[e].yTop <= yc; ++e) {
            const Edge& ed = edges[e];
            // The bottom end is excluded, so a vertex on a row centre joining two downward edges
            // counts once and crossings stay paired.
            if (yc >= ed.yTop && yc < ed.yBottom) xs.push_back(ed.x + (yc - ed.yTop) * ed.slope);
        }
        std::sort(xs.begin(), xs.end());
        next.clear();
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Crossings 1.2 and 4.5 give 1 and 4, filling pixels 1 to 3; the centre at 4.5 is left
            // out.
            const int xa = static_cast<int>(std::ceil(xs[k] - 0.5f));
            const int xb = static_cast<int>(std::ceil(xs[k + 1] - 0.5f));
            if (xb <= xa) continue;
            // Grow the span of the row above when it covers the same pixels.
            bool merged = false;
            for (size_t o : open) {
                SDL_Rect& r = out[o];
                if (r.x == xa && r.w == xb - xa && r.y + r.h == y) {
                    ++r.h;
                    next.push_back(o);
                    merged = true;
                    break;
                }
            }
            if (!merged) {
                out.push_back({xa, y, xb - xa, 1});
                next.push_back(out.size() - 1);
            }
        }
        std::swap(open, next);
    }
}

}  // namespace engine::render
