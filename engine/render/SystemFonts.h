#pragma once
// The font files the system knows of, by file name (the path of each): on the desktop what
// fontconfig lists (the system's, the user's and a sandbox's own fonts); in a browser nothing,
// since the page packs the game's fonts in a folder of its own (REALMS_FONT_DIR).

#include <map>
#include <string>

namespace engine::render {

std::map<std::string, std::string> SystemFontFiles();

}  // namespace engine::render
