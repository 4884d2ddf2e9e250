#pragma once
// Polygon fill as horizontal spans, for the software renderer. SDL's software triangle
// filler visits every pixel of each triangle's bounding box, and the long slivers that ear
// clipping makes of a landscape or a map region cost many times the polygon's area; spans
// drawn with SDL_RenderFillRects cost only the pixels covered.

#include <SDL.h>

#include <vector>

namespace engine::render {

// Appends rects (merged across rows where they line up) covering the pixels whose centres
// lie inside `polygon` by the even-odd rule, limited to rows [rowBegin, rowEnd). The same
// rule decides coverage as SDL's triangle filler, so both paths paint the same pixels.
void PolygonSpans(const std::vector<SDL_FPoint>& polygon, int rowBegin, int rowEnd, std::vector<SDL_Rect>& out);

// The pixels of a mesh of one colour (triangles by index, in threes), by the same rule, as
// few rects as keep the look: the rows of triangles side by side are joined, and so are rows
// below each other that cover the same pixels. Where triangles overlap, `opaque` joins them
// too (a solid colour drawn twice looks the same); otherwise the overlap is listed twice, as a
// blend draws it twice. A thin slanted triangle (a stroke of an outline) costs its rows, not
// its bounding box as in SDL's triangle filler.
void MeshSpans(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int rowBegin, int rowEnd,
               bool opaque, std::vector<SDL_Rect>& out);

// SDL's software fill (on x86) writes a row of 16 pixels or more with streaming stores, and a
// short row costs as much as a long one that way: about 100 ns a row for 25 pixels as for 200,
// against 6 ns for a row of 15. The spans of a polygon or an outline are mostly such rows, so
// each rect from 16 up to `kCutWidth` pixels wide is cut into pieces of under 16 across, each
// with the rows it had; the pixels covered are the same and none twice. Wider rects are left
// whole: there the streaming stores pay.
inline constexpr int kCutWidth = 256;
void CutForFill(std::vector<SDL_Rect>& rects);

}  // namespace engine::render
