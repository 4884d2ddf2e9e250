/*
 * Prepares what scene-running commands need before a game starts and reads their size option.
 * StartFonts installs the text measurer and art loader only after the fonts have loaded.
 */
#include "app/Frontend.h"

#include "app/Command.h"
#include "app/CommonOptions.h"
#include "engine/core/Scene.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextMeasure.h"

namespace app {

bool StartFonts(std::string& error) {
    if (!engine::render::Fonts::Init(error)) return false;
    engine::render::TextMeasure::Install();
    engine::render::InstallArtLoader();
    return true;
}

engine::Vec2Int ParseSize(const std::string& option, const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) throw UsageError(option + " needs WIDTHxHEIGHT, like 540x960, got '" + text + "'");
    const int64_t w = ParseInteger(option + " width", text.substr(0, x), 1, 8192);
    // The height is everything after the first "x", so "540x960x2" passes "960x2" to ParseInteger
    // and is refused. The 8192 limit also keeps the casts within range.
    const int64_t h = ParseInteger(option + " height", text.substr(x + 1), 1, 8192);
    return {static_cast<int32_t>(w), static_cast<int32_t>(h)};
}

std::string SceneNames() {
    std::string out;
    for (const auto& name : engine::SceneManager::RegisteredNames()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace app
