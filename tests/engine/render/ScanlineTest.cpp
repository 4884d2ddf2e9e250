// The software renderer's spans cover what the triangles cover: a mesh's rects, joined across
// its triangles and rows, paint each pixel a solid colour paints, once, and each pixel a blend
// paints as often as its triangles overlap there; cut for the fill, they still do.

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Scanline.h"

namespace {

using engine::render::AppendOutline;
using engine::render::CutForFill;
using engine::render::Mesh;
using engine::render::MeshSpans;
using engine::render::PolygonSpans;

using Coverage = std::map<std::pair<int, int>, int>;  // (x, y) -> times painted

// Counts instead of marking, so a pixel under two rects reads 2. Right and bottom edges are
// exclusive, and a rect without width or height adds nothing.
void Paint(const std::vector<SDL_Rect>& rects, Coverage& c) {
    for (const SDL_Rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ++c[{x, y}];
}

// Each triangle on its own, by the polygon rule.
Coverage ByTriangle(const Mesh& m, int rowBegin, int rowEnd) {
    // The reference the joined spans are held against: where triangles overlap, their counts add
    // up.
    Coverage c;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        std::vector<SDL_FPoint> tri;
        for (size_t k = 0; k < 3; ++k) tri.push_back(m.vertices[static_cast<size_t>(m.indices[i + k])].position);
        // A fresh list for each triangle keeps the rects of earlier ones out of its count.
        std::vector<SDL_Rect> rects;
        PolygonSpans(tri, rowBegin, rowEnd, rects);
        Paint(rects, c);
    }
    return c;
}

// The colour has no bearing on the expected coverage, which is taken from positions alone.
Mesh Outline(std::vector<SDL_FPoint> ring, float width) {
    Mesh m;
    AppendOutline(m, ring, width, {74, 60, 48, 255});
    return m;
}

TEST(Scanline, AMeshsSpansCoverItsTrianglesOnceOrAsOftenAsTheyOverlap) {
    struct Case {
        const char* name;
        Mesh mesh;
        int rowBegin, rowEnd;
    };
    // The river's ring returns over its own points and repeats one of them, so an outline around
    // no area, with an edge of no length, is tried too.
    const Case cases[] = {
        {"a region's border", Outline({{20.3f, 10.7f}, {140.2f, 30.1f}, {170.6f, 120.4f}, {90.5f, 180.9f}, {15.1f, 110.2f}}, 3), 0,
         400},
        {"a river, out along its line and back", Outline({{10, 10}, {80.5f, 60.2f}, {200.7f, 75.3f}, {200.7f, 75.3f}, {80.5f, 60.2f}}, 12),
         0, 400},
        {"a sharp spike whose joins overlap", Outline({{10, 100}, {200, 96}, {12, 104}}, 8), 0, 400},
        {"cut to a band of rows", Outline({{20.3f, 10.7f}, {140.2f, 30.1f}, {170.6f, 120.4f}, {15.1f, 110.2f}}, 5), 40, 71},
    };
    for (const Case& c : cases) {
        const Coverage want = ByTriangle(c.mesh, c.rowBegin, c.rowEnd);
        // With nothing expected, the loop over the pixels would check nothing.
        ASSERT_FALSE(want.empty()) << c.name;
        for (const bool opaque : {true, false}) {
            std::vector<SDL_Rect> rects;
            MeshSpans(c.mesh.vertices, c.mesh.indices, c.rowBegin, c.rowEnd, opaque, rects);
            // The first round checks the spans as MeshSpans gave them, then cuts them in place;
            // the second checks that the cut rects still cover the same pixels.
            for (int cut = 0; cut < 2; ++cut) {
                Coverage got;
                Paint(rects, got);
                for (const auto& [px, times] : want) {
                    // Looked up with find, since got[px] would insert missing pixels and spoil the
                    // size check below.
                    const auto it = got.find(px);
                    const int painted = it == got.end() ? 0 : it->second;
                    // A pixel under two triangles must be painted once when solid, twice when
                    // blended.
                    ASSERT_EQ(painted, opaque ? 1 : times)
                        << c.name << (opaque ? ", solid" : ", blended") << (cut ? ", cut" : "") << ": pixel " << px.first << ","
                        << px.second;
                }
                // Each expected pixel has been found by now, so equal sizes mean there are no
                // others.
                EXPECT_EQ(got.size(), want.size()) << c.name << ": pixels no triangle covers";
                if (cut) {
                    for (const SDL_Rect& r : rects) {
                        EXPECT_TRUE(r.w < 16 || r.w > engine::render::kCutWidth) << c.name << ": a rect " << r.w << " wide";
                    }
                } else {
                    CutForFill(rects);
                }
            }
        }
    }
}

TEST(Scanline, CuttingLeavesNarrowAndWideRectsAlone) {
    std::vector<SDL_Rect> rects{{0, 0, 15, 3}, {5, 10, 16, 2}, {0, 20, 300, 1}, {0, 30, 40, 1}};
    CutForFill(rects);
    Coverage got;
    Paint(rects, got);
    // The map holds a pixel once however often it is painted, so the size shows that none is lost
    // and the loop below that none is doubled.
    EXPECT_EQ(got.size(), 15u * 3 + 16 * 2 + 300 + 40);
    for (const auto& [px, times] : got) EXPECT_EQ(times, 1);
    // Pieces must be under 16 wide: 16 takes two, and 40 takes three because two reach 30 at most.
    // The rects 15 and 300 wide stay whole.
    EXPECT_EQ(rects.size(), 1u + 2 + 1 + 3);
}

}  // namespace
