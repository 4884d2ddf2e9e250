#include "engine/render/Triangulate.h"

#include <cmath>

namespace engine::render {

namespace {

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Whether p lies inside or on the triangle abc, whose orientation is `sign` (+1 / -1).
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float sign) {
    return sign * Cross(a, b, p) >= 0 && sign * Cross(b, c, p) >= 0 && sign * Cross(c, a, p) >= 0;
}

}  // namespace

float SignedArea(const std::vector<Vec2>& polygon) {
    double sum = 0;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % n];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum / 2);
}

std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> out;
    const size_t n = polygon.size();
    if (n < 3) return out;
    out.reserve((n - 2) * 3);

    // The remaining outline as a ring of indices.
    std::vector<uint32_t> ring(n);
    for (size_t i = 0; i < n; ++i) ring[i] = static_cast<uint32_t>(i);
    const float sign = SignedArea(polygon) >= 0 ? 1.0f : -1.0f;
    const auto& P = polygon;

    // A vertex is an ear when its corner turns the polygon's way and no other remaining
    // vertex lies inside the corner's triangle. Reflex vertices are the only ones that can
    // lie inside, so only they are tested.
    auto isEar = [&](size_t i) {
        const size_t m = ring.size();
        const uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
        const Vec2 a = P[ia], b = P[ib], c = P[ic];
        if (sign * Cross(a, b, c) <= 0) return false;  // reflex or flat corner
        for (size_t k = 0; k < m; ++k) {
            const uint32_t j = ring[k];
            if (j == ia || j == ib || j == ic) continue;
            const Vec2 p = P[j];
            if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y)) continue;
            const Vec2 pp = P[ring[(k + m - 1) % m]], pn = P[ring[(k + 1) % m]];
            if (sign * Cross(pp, p, pn) > 0) continue;  // convex vertices cannot block an ear
            if (InTriangle(p, a, b, c, sign)) return false;
        }
        return true;
    };

    size_t i = 0;
    size_t misses = 0;  // consecutive vertices that were not ears
    while (ring.size() > 3) {
        const size_t m = ring.size();
        i %= m;
        const uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
        // Flat corners (collinear or repeated points) add nothing: drop them.
        if (std::fabs(Cross(P[ia], P[ib], P[ic])) < 1e-9f) {
            ring.erase(ring.begin() + static_cast<long>(i));
            misses = 0;
            continue;
        }
        if (isEar(i)) {
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            misses = 0;
            continue;
        }
        if (++misses > m) {
            // No ear left: the outline crosses itself. Clip the first convex corner anyway
            // (or any corner) so that drawing degrades instead of stopping.
            size_t pick = 0;
            for (size_t k = 0; k < m; ++k) {
                const uint32_t a = ring[(k + m - 1) % m], b = ring[k], c = ring[(k + 1) % m];
                if (sign * Cross(P[a], P[b], P[c]) > 0) {
                    pick = k;
                    break;
                }
            }
            out.insert(out.end(), {ring[(pick + m - 1) % m], ring[pick], ring[(pick + 1) % m]});
            ring.erase(ring.begin() + static_cast<long>(pick));
            misses = 0;
            continue;
        }
        ++i;
    }
    if (ring.size() == 3 && std::fabs(Cross(P[ring[0]], P[ring[1]], P[ring[2]])) >= 1e-9f)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace engine::render
