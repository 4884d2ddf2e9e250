#pragma once
// What the commands that run scenes share: the scene registry and the fonts.

#include <string>

#include "engine/core/Math.h"

namespace app {

// Readies the fonts and the text measurer. Returns false with one line in `error` when the
// fonts are missing.
bool StartFonts(std::string& error);

// Reads "WxH" (for --size); throws UsageError on anything else.
engine::Vec2Int ParseSize(const std::string& option, const std::string& text);

// "Title, MainMenu, ..."
std::string SceneNames();

}  // namespace app
