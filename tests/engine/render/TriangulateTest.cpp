// Ear clipping covers a polygon exactly: the triangles' areas add up to the polygon's and
// none is flipped, for convex and concave outlines in either winding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Triangulate.h"

namespace {

using engine::Vec2;
using engine::render::SignedArea;
using engine::render::Triangulate;

struct Case {
    const char* name;
    std::vector<Vec2> polygon;
};

// Takes a copy, so the caller's outline keeps its order. The result has the same shape with the
// opposite winding.
std::vector<Vec2> Reversed(std::vector<Vec2> p) {
    std::reverse(p.begin(), p.end());
    return p;
}

std::vector<Vec2> Star() {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        // Points are 36 degrees apart and alternate between radius 100 and 40. The odd ones are
        // the inner corners, which make the outline concave: point 0 is (100, 0) and point 1 about
        // (32.4, 23.5).
        const float a = 3.14159265f * i / 5, r = i % 2 ? 40.0f : 100.0f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

TEST(Triangulate, TrianglesCoverThePolygonExactly) {
    // A 50 by 80 block with two notches of 10 by 50 cut from it, so its area is 4000 - 1000 =
    // 3000.
    const std::vector<Vec2> comb = {{0, 0}, {10, 0}, {10, 50}, {20, 50}, {20, 0}, {30, 0}, {30, 50}, {40, 50},
                                    {40, 0}, {50, 0}, {50, 80}, {0, 80}};
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"L shape", {{0, 0}, {10, 0}, {10, 30}, {30, 30}, {30, 40}, {0, 40}}},
        {"comb", comb},
        {"comb reversed", Reversed(comb)},
        {"star", Star()},
        {"collinear and repeated points", {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}},
    };
    for (const Case& c : cases) {
        const auto idx = Triangulate(c.polygon);
        ASSERT_EQ(idx.size() % 3, 0u) << c.name;
        // The polygon's own winding sets the sign its triangles must share, so one check serves
        // both directions.
        const float sign = SignedArea(c.polygon) > 0 ? 1.0f : -1.0f;
        double sum = 0;
        for (size_t i = 0; i < idx.size(); i += 3) {
            const float a = SignedArea({c.polygon[idx[i]], c.polygon[idx[i + 1]], c.polygon[idx[i + 2]]});
            // Zero is accepted, since collinear or repeated points may yield triangles without
            // area.
            EXPECT_GE(a * sign, 0) << c.name << ": triangle " << i / 3 << " is flipped";
            sum += std::fabs(a);
        }
        EXPECT_NEAR(sum, std::fabs(SignedArea(c.polygon)), 1e-3) << c.name;
    }
}

TEST(Triangulate, DegenerateInputGivesNoTriangles) {
    EXPECT_TRUE(Triangulate({}).empty());
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
    // Enough points for a triangle, but all on one line, so there is no area to cover.
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
}

}  // namespace
