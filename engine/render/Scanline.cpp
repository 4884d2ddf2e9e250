#include "engine/render/Scanline.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Adds the span [x0, x1) of row y: the rect of the row above that covers the same pixels (one
// of `above`, indices into `out`) grows by the row, else a rect of its own begins. `here` gets
// where the span went, for the row below.
void AddSpan(int y, int x0, int x1, const std::vector<size_t>& above, std::vector<size_t>& here, std::vector<SDL_Rect>& out) {
    for (size_t o : above) {
        SDL_Rect& r = out[o];
        if (r.x == x0 && r.w == x1 - x0 && r.y + r.h == y) {
            ++r.h;
            here.push_back(o);
            return;
        }
    }
    out.push_back({x0, y, x1 - x0, 1});
    here.push_back(out.size() - 1);
}

}  // namespace

void PolygonSpans(const std::vector<SDL_FPoint>& poly, int rowBegin, int rowEnd, std::vector<SDL_Rect>& out) {
    const size_t n = poly.size();
    if (n < 3) return;
    float minY = poly[0].y, maxY = poly[0].y;
    for (const SDL_FPoint& p : poly) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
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
            if (yc >= ed.yTop && yc < ed.yBottom) xs.push_back(ed.x + (yc - ed.yTop) * ed.slope);
        }
        std::sort(xs.begin(), xs.end());
        next.clear();
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int xa = static_cast<int>(std::ceil(xs[k] - 0.5f));
            const int xb = static_cast<int>(std::ceil(xs[k + 1] - 0.5f));
            if (xb > xa) AddSpan(y, xa, xb, open, next, out);
        }
        std::swap(open, next);
    }
}

namespace {

struct Run {
    int y, x0, x1;  // row y, pixels [x0, x1)
};

// One triangle's rows: a pixel is in when its centre is, a centre on a left edge in and on a
// right edge out (as PolygonSpans decides for a polygon of three points).
void TriangleRuns(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, int rowBegin, int rowEnd, std::vector<Run>& out) {
    // Top to bottom: the long edge a-c meets every row, a-b the upper ones and b-c the lower.
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    if (a.y == c.y) return;
    const int y0 = std::max(rowBegin, static_cast<int>(std::ceil(a.y - 0.5f)));
    const int y1 = std::min(rowEnd, static_cast<int>(std::floor(c.y - 0.5f)) + 1);
    const float longSlope = (c.x - a.x) / (c.y - a.y);
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        if (yc < a.y || yc >= c.y) continue;
        float x0 = a.x + (yc - a.y) * longSlope, x1;
        if (yc < b.y) x1 = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
        else x1 = b.x + (yc - b.y) * (c.x - b.x) / (c.y - b.y);  // c.y > yc >= b.y
        if (x1 < x0) std::swap(x0, x1);
        const int xa = static_cast<int>(std::ceil(x0 - 0.5f)), xb = static_cast<int>(std::ceil(x1 - 0.5f));
        if (xb > xa) out.push_back({y, xa, xb});
    }
}

}  // namespace

void MeshSpans(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int rowBegin, int rowEnd,
               bool opaque, std::vector<SDL_Rect>& out) {
    std::vector<Run> runs;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        TriangleRuns(vertices[static_cast<size_t>(indices[i])].position, vertices[static_cast<size_t>(indices[i + 1])].position,
                     vertices[static_cast<size_t>(indices[i + 2])].position, rowBegin, rowEnd, runs);
    if (runs.empty()) return;

    // Row by row (a counting sort: a mesh's rows are few and its runs many), each row's runs
    // left to right.
    int top = runs[0].y, bottom = runs[0].y;
    for (const Run& r : runs) top = std::min(top, r.y), bottom = std::max(bottom, r.y);
    std::vector<int> first(static_cast<size_t>(bottom - top) + 2, 0);
    for (const Run& r : runs) ++first[static_cast<size_t>(r.y - top) + 1];
    for (size_t k = 1; k < first.size(); ++k) first[k] += first[k - 1];
    std::vector<Run> sorted(runs.size());
    {
        std::vector<int> at(first.begin(), first.end() - 1);
        for (const Run& r : runs) sorted[static_cast<size_t>(at[static_cast<size_t>(r.y - top)]++)] = r;
    }

    std::vector<size_t> open, next;  // indices into `out` of the row above's rects
    std::vector<Run> row;
    for (int y = top; y <= bottom; ++y) {
        const auto begin = sorted.begin() + first[static_cast<size_t>(y - top)];
        const auto end = sorted.begin() + first[static_cast<size_t>(y - top) + 1];
        std::sort(begin, end, [](const Run& l, const Run& r) { return l.x0 < r.x0; });
        row.clear();
        for (auto it = begin; it != end; ++it) {
            if (!row.empty() && (it->x0 == row.back().x1 || (opaque && it->x0 < row.back().x1))) {
                row.back().x1 = std::max(row.back().x1, it->x1);
                continue;
            }
            row.push_back(*it);
        }
        next.clear();
        for (const Run& r : row) AddSpan(y, r.x0, r.x1, open, next, out);
        std::swap(open, next);
    }
}

void CutForFill(std::vector<SDL_Rect>& rects) {
    constexpr int kPiece = 15;
    const size_t count = rects.size();
    for (size_t i = 0; i < count; ++i) {
        const SDL_Rect r = rects[i];  // (pushing may move the vector)
        if (r.w <= kPiece || r.w > kCutWidth) continue;
        // The first piece stays in place; the rest go to the end (the order of an opaque
        // fill's rects does not matter).
        for (int x = r.x + kPiece; x < r.x + r.w; x += kPiece)
            rects.push_back({x, r.y, std::min(kPiece, r.x + r.w - x), r.h});
        rects[i].w = kPiece;
    }
}

}  // namespace engine::render
