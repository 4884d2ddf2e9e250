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

}  // namespace engine::render
