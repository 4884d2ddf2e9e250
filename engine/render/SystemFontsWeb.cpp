/*
 * Gives the font lookup an empty map where fontconfig is absent.
 */
#include "engine/render/SystemFonts.h"

namespace engine::render {

std::map<std::string, std::string> SystemFontFiles() { return {}; }

}  // namespace engine::render
