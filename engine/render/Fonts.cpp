#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/Debug.h"

namespace engine::render {

namespace {

struct State {
    bool ready = false;
    bool ttfStarted = false;
    std::string regular, bold;
    std::map<std::pair<int, bool>, TTF_Font*> open;

    void Close() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
        open.clear();
        if (ttfStarted) TTF_Quit();
        ttfStarted = false;
        ready = false;
    }
    // A program that never called Shutdown still closes its fonts on the way out.
    ~State() { Close(); }
};
State& S() {
    static State s;
    return s;
}

std::string FindFile(const std::vector<std::string>& dirs, const char* file, std::vector<std::string>& searched) {
    for (const auto& dir : dirs) {
        std::string path = (std::filesystem::path(dir) / file).string();
        searched.push_back(path);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

}  // namespace

std::vector<std::string> Fonts::SearchDirs() {
    if (const char* dir = std::getenv("REALMS_FONT_DIR"); dir && *dir) return {dir};
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
            "/usr/local/share/fonts/dejavu", "/usr/local/share/fonts"};
}

bool Fonts::Init(std::string& error) {
    auto& s = S();
    if (s.ready) return true;
    const auto dirs = SearchDirs();
    std::vector<std::string> searched;
    s.regular = FindFile(dirs, kRegularFile, searched);
    s.bold = FindFile(dirs, kBoldFile, searched);
    if (s.regular.empty() || s.bold.empty()) {
        std::string list;
        for (const auto& p : searched) list += (list.empty() ? "" : ", ") + p;
        error = "font DejaVu Sans not found (searched " + list +
                "); install fonts-dejavu-core or point REALMS_FONT_DIR at a folder with " + kRegularFile +
                " and " + kBoldFile;
        return false;
    }
    if (!s.ttfStarted) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
            return false;
        }
        s.ttfStarted = true;
    }
    s.ready = true;
    return true;
}

bool Fonts::ready() { return S().ready; }

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
    auto& s = S();
    if (!s.ready) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? s.bold : s.regular).c_str(), pixelSize);
    if (!font) Debug::LogError(std::string("[Fonts] Cannot open font: ") + TTF_GetError());
    // Kerning and hinting defaults of SDL_ttf suit UI text; a failed open is remembered as
    // nullptr so the error is logged once per size.
    s.open[key] = font;
    return font;
}

void Fonts::Shutdown() { S().Close(); }

}  // namespace engine::render
