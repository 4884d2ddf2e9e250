/*
 * Turns shapes into indexed triangles for SDL_RenderGeometry. RoundedRectRing produces a ring of
 * points that AppendConvexFill and AppendOutline can take, while AppendRadialFill works from a
 * rect directly. The Append functions add to whatever the mesh already holds and number their
 * triangles from its current vertex count, so several shapes can share one mesh and one Draw.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

void Mesh::Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    if (indices.empty()) return;
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void RoundedRectRing(SDL_FRect r, float radius, std::vector<SDL_FPoint>& ring) {
    ring.clear();
    // A 100 x 20 rect asked for radius 15 gets 10. Width and height must not be negative, since
    // clamp needs its upper bound to be at least 0.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    // Enough segments that a corner looks round at its size on screen.
    const int seg = std::clamp(static_cast<int>(radius / 2), 3, 16);
    const float pi = std::numbers::pi_v<float>;
    // Corner centres clockwise from top-left, each arc starting at its own angle (y down).
    const float ccx[4] = {r.x + radius, r.x + r.w - radius, r.x + r.w - radius, r.x + radius};
    const float ccy[4] = {r.y + radius, r.y + radius, r.y + r.h - radius, r.y + r.h - radius};
    // With y pointing down, pi is left and 1.5 * pi is up, so the first arc runs from the left
    // side to the top.
    const float start[4] = {pi, 1.5f * pi, 0, 0.5f * pi};
    // Both ends of each arc are written, giving 4 * (seg + 1) points: radius 20 has 10 segments
    // per corner and 44 points.
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s <= seg; ++s) {
            const float a = start[k] + 0.5f * pi * static_cast<float>(s) / static_cast<float>(seg);
            ring.push_back({ccx[k] + radius * std::cos(a), ccy[k] + radius * std::sin(a)});
        }
}

void AppendConvexFill(Mesh& mesh, const std::vector<SDL_FPoint>& ring, SDL_Color color) {
    if (ring.size() < 3) return;
    float cx = 0, cy = 0;
    for (const SDL_FPoint& p : ring) {
        cx += p.x;
        cy += p.y;
    }
    const float n = static_cast<float>(ring.size());
    const int center = mesh.Add(cx / n, cy / n, color);
    // The centre is already in the mesh, so the ring's vertices start right after it.
    const int first = static_cast<int>(mesh.vertices.size());
    for (const SDL_FPoint& p : ring) mesh.Add(p.x, p.y, color);
    const int count = static_cast<int>(ring.size());
    // The modulo joins the last point back to the first and closes the fan.
    for (int i = 0; i < count; ++i) mesh.Triangle(center, first + i, first + (i + 1) % count);
}

// Places two vertices per ring point, one on each side of the line, then joins neighbouring pairs
// with quads.
void AppendOutline(Mesh& mesh, const std::vector<SDL_FPoint>& ring, float width, SDL_Color color) {
    const size_t n = ring.size();
    if (n < 2 || width <= 0) return;
    const float half = width / 2;
    const float limit = half * 3;  // longest miter before it is cut
    const int first = static_cast<int>(mesh.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        const SDL_FPoint p = ring[i], a = ring[(i + n - 1) % n], b = ring[(i + 1) % n];
        auto normal = [](SDL_FPoint from, SDL_FPoint to) {
            float dx = to.x - from.x, dy = to.y - from.y;
            const float len = std::hypot(dx, dy);
            // Coinciding points have no direction; the zero normal tells the code below to borrow
            // the one of the other edge.
            if (len < 1e-6f) return SDL_FPoint{0, 0};
            return SDL_FPoint{-dy / len, dx / len};
        };
        SDL_FPoint n0 = normal(a, p), n1 = normal(p, b);
        if (n0.x == 0 && n0.y == 0) n0 = n1;
        if (n1.x == 0 && n1.y == 0) n1 = n0;
        float mx = n0.x + n1.x, my = n0.y + n1.y;
        const float ml = std::hypot(mx, my);
        float len = half;
        if (ml > 1e-6f) {
            mx /= ml;
            my /= ml;
            // Cosine of half the turn between the edges. Dividing by it keeps the line's width
            // through the join: at a right angle and width 2, 1 / 0.707 gives 1.41.
            const float cosHalf = mx * n1.x + my * n1.y;
            len = cosHalf > 1e-3f ? std::min(half / cosHalf, limit) : limit;
        } else {
            // The two normals cancel out where the line folds back on itself, so the next edge's
            // normal is used.
            mx = n1.x;
            my = n1.y;
        }
        // The pair lands at first + 2 * i and the index after it, which the quads below count on.
        mesh.Add(p.x + mx * len, p.y + my * len, color);
        mesh.Add(p.x - mx * len, p.y - my * len, color);
    }
    for (size_t i = 0; i < n; ++i) {
        const int a = first + static_cast<int>(2 * i), b = first + static_cast<int>(2 * ((i + 1) % n));
        mesh.Quad(a, b, b + 1, a + 1);
    }
}

void AppendRadialFill(Mesh& mesh, SDL_FRect r, float amount, SDL_Color color, SDL_FRect uv) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || r.w <= 0 || r.h <= 0) return;
    const float pi = std::numbers::pi_v<float>;
    const float hw = r.w / 2, hh = r.h / 2, cx = r.x + hw, cy = r.y + hh;
    auto vertexAt = [&](float x, float y) {
        // Linear from rect to uv; the early return above rules out dividing by a zero width or
        // height.
        const float u = uv.x + uv.w * (x - r.x) / r.w, v = uv.y + uv.h * (y - r.y) / r.h;
        return mesh.Add(x, y, color, u, v);
    };
    // Point where the ray at angle t (0 = up, clockwise) leaves the rect.
    auto edge = [&](float t) {
        const float dx = std::sin(t), dy = -std::cos(t);
        // A ray almost parallel to a pair of sides never meets them, so a huge distance lets the
        // other pair win.
        const float sx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f;
        const float sy = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f;
        const float s = std::min(sx, sy);
        return SDL_FPoint{cx + dx * s, cy + dy * s};
    };
    const float sweep = amount * 2 * pi;
    // The corners' angles, clockwise from up: top-right, bottom-right, bottom-left, top-left.
    const float tr = std::atan2(hw, hh);
    // Corners inside the sweep become points of the fan, so its outer edge follows the rect. A
    // square at amount 0.5 gets the angles 0, pi/4, 3pi/4 and pi, which make three triangles.
    std::vector<float> angles{0};
    for (float a : {tr, pi - tr, pi + tr, 2 * pi - tr})
        if (a < sweep) angles.push_back(a);
    angles.push_back(sweep);
    const int center = vertexAt(cx, cy);
    int prev = -1;
    for (float a : angles) {
        const SDL_FPoint p = edge(a);
        const int v = vertexAt(p.x, p.y);
        if (prev >= 0) mesh.Triangle(center, prev, v);
        prev = v;
    }
}

}  // namespace engine::render
