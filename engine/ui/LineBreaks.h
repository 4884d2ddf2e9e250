#pragma once
// Where a line of text may end, by the Unicode line breaking algorithm (UAX #14, through
// libunibreak): after spaces, hyphens and slashes, between ideographs, never before closing
// punctuation nor at a no-break space, always after "\n". Text::Layout asks once for a whole
// label, since a break between two code points depends on both and they may stand in
// different runs.
//
// A build without libunibreak (the browser build for now) breaks after runs of spaces alone.

#include <string>
#include <vector>

namespace engine::ui {

// One entry per byte of the UTF-8 text: nonzero at the last byte of a code point that a line
// may (or must) end after, zero elsewhere.
std::vector<char> LineBreaks(const std::string& text);

}  // namespace engine::ui
