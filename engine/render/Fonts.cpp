/*
 * Finds the font files of both faces, opens fonts on demand and splits text into the pieces that
 * are drawn and measured. Everything hangs on one shared State: Init fills its paths and starts
 * SDL_ttf, Get opens and caches fonts from those paths, and Close empties the caches again. Shape
 * takes its fonts from Get, and Measure runs Shape, so a width is the sum of the same pieces a
 * caller would draw. Until Init succeeds Get yields nullptr, Shape no pieces and Measure 0.
 */
#include "engine/render/Fonts.h"
#include "engine/render/SystemFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/ui/Utf8.h"

namespace engine::render {

namespace {

struct FaceFiles {
    const char* name;
    const char* regular;
    const char* bold;
    const char* package;
};
// Rows stand in the order of the Face enumerators, because a face's number indexes both this table
// and State::paths.
constexpr FaceFiles kFiles[Fonts::kFaces] = {
    {"DejaVu Sans", Fonts::kRegularFile, Fonts::kBoldFile, "fonts-dejavu-core"},
    {"EB Garamond", Fonts::kBookRegularFile, Fonts::kBookBoldFile, "fonts-ebgaramond"},
};

struct State {
    bool ready = false;
    bool ttfStarted = false;
    std::string paths[Fonts::kFaces][2];  // [face][bold]
    // Keyed by face, clamped pixel size and bold. The fonts are owned here, so pointers handed out
    // by Get or held in a Piece dangle after Close.
    std::map<std::tuple<int, int, bool>, TTF_Font*> open;
    std::map<std::tuple<int, int, bool>, int> digitCell;

    // Fonts must be closed before TTF_Quit. Clearing the maps and flags makes a second call do
    // nothing, which matters because the destructor runs after an explicit Shutdown too.
    void Close() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
        open.clear();
        digitCell.clear();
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
        // With an error_code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

// Joins the payload bits of one UTF-8 sequence: D0 96 gives 0x10 << 6 | 0x16 = 0x416. The bytes
// are not validated; any length other than 1 to 4 gives U+FFFD, the replacement character.
uint32_t Decode(std::string_view cp) {
    const auto* b = reinterpret_cast<const unsigned char*>(cp.data());
    if (cp.size() == 1) return b[0];
    if (cp.size() == 2) return (b[0] & 0x1Fu) << 6 | (b[1] & 0x3Fu);
    if (cp.size() == 3) return (b[0] & 0x0Fu) << 12 | (b[1] & 0x3Fu) << 6 | (b[2] & 0x3Fu);
    if (cp.size() == 4) return (b[0] & 0x07u) << 18 | (b[1] & 0x3Fu) << 12 | (b[2] & 0x3Fu) << 6 | (b[3] & 0x3Fu);
    return 0xFFFD;
}

bool IsDigit(std::string_view cp) { return cp.size() == 1 && cp[0] >= '0' && cp[0] <= '9'; }

// The widest digit's advance of a font, the cell of tabular figures.
int DigitCell(Fonts::Face face, int px, bool bold, TTF_Font* font) {
    auto& cache = S().digitCell;
    const auto key = std::make_tuple(static_cast<int>(face), px, bold);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    int widest = 0;
    for (char d = '0'; d <= '9'; ++d) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // A digit whose metrics fail is left out. If all ten fail the cell is 0, and Shape then
        // treats digits as ordinary text.
        if (TTF_GlyphMetrics32(font, static_cast<uint32_t>(d), &minx, &maxx, &miny, &maxy, &advance) == 0)
            widest = std::max(widest, advance);
    }
    cache[key] = widest;
    return widest;
}

}  // namespace

std::vector<std::string> Fonts::SearchDirs() {
    // A variable set to nothing counts as unset, so the system fonts are used.
    if (const char* dir = std::getenv("REALMS_FONT_DIR"); dir && *dir) return {dir};
    return {};
}


bool Fonts::Init(std::string& error) {
    auto& s = S();
    if (s.ready) return true;
    const auto dirs = SearchDirs();
    std::map<std::string, std::string> known;
    // A named folder replaces the system fonts rather than adding to them: a file absent there is
    // reported missing even if the system has it.
    if (dirs.empty()) known = SystemFontFiles();
    std::vector<std::string> searched;
    std::string missing;
    for (int f = 0; f < kFaces; ++f) {
        for (int b = 0; b < 2; ++b) {
            const char* file = b ? kFiles[f].bold : kFiles[f].regular;
            if (dirs.empty()) {
                const auto it = known.find(file);
                s.paths[f][b] = it == known.end() ? std::string() : it->second;
            } else {
                s.paths[f][b] = FindFile(dirs, file, searched);
            }
            // Missing files are gathered over the whole loop, so one failed start names them all.
            if (s.paths[f][b].empty())
                missing += (missing.empty() ? "" : ", ") + std::string(kFiles[f].name) + " (" + file + ", package " +
                           kFiles[f].package + ")";
        }
    }
    if (!missing.empty()) {
        std::string list;
        for (const auto& p : searched) list += (list.empty() ? "" : ", ") + p;
        error = "fonts not found: " + missing + "; searched " +
                (dirs.empty() ? "the fonts fontconfig knows (" + std::to_string(known.size()) + " files)" : list) +
                "; install the packages or point REALMS_FONT_DIR at a folder with the files";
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

Fonts::Face Fonts::FaceNamed(const std::string& name) { return name == "book" ? Face::Book : Face::Sans; }

TTF_Font* Fonts::Get(int pixelSize, bool bold) { return Get(Face::Sans, pixelSize, bold); }

TTF_Font* Fonts::Get(Face face, int pixelSize, bool bold) {
    auto& s = S();
    if (!s.ready) return nullptr;
    // Clamped before the key is made, so sizes 600 and 512 share one open font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(s.paths[static_cast<int>(face)][bold ? 1 : 0].c_str(), pixelSize);
    if (!font) Debug::LogError(std::string("[Fonts] Cannot open font: ") + TTF_GetError());
    // A failed open is remembered as nullptr so the error is logged once per size.
    s.open[key] = font;
    return font;
}

void Fonts::Shape(const std::string& text, Face face, int px, bool bold, bool tabular, std::vector<Piece>& out) {
    out.clear();
    TTF_Font* primary = Get(face, px, bold);
    TTF_Font* fallback = face == Face::Sans ? nullptr : Get(Face::Sans, px, bold);
    if (!primary) return;
    // The whole text becomes one piece here, even when it is empty.
    if (!fallback && !tabular) {  // the sans face has everything the game writes
        out.push_back({primary, text, 0});
        return;
    }
    const int cell = tabular ? DigitCell(face, px, bold, primary) : 0;
    for (std::string_view cp : ui::utf8::CodePoints(text)) {
        TTF_Font* font = primary;
        if (fallback && !TTF_GlyphIsProvided32(primary, Decode(cp))) font = fallback;
        // The cell was measured on the primary font, so a digit taken from the fallback keeps its
        // own advance.
        const bool digit = cell > 0 && font == primary && IsDigit(cp);
        // Neighbours in the same font join into one piece, but a tabular digit stands alone and
        // nothing is appended to it. With a cell of 12, "x12y" becomes "x", "1", "2", "y", where
        // only the digits carry 12.
        if (!digit && !out.empty() && out.back().font == font && out.back().cell == 0) {
            out.back().text.append(cp);
            continue;
        }
        out.push_back({font, std::string(cp), digit ? cell : 0});
    }
}

int Fonts::Measure(const std::string& text, Face face, int px, bool bold, bool tabular) {
    // Kept between calls to reuse its storage; Shape clears it first.
    thread_local std::vector<Piece> pieces;
    Shape(text, face, px, bold, tabular, pieces);
    int total = 0;
    for (const Piece& p : pieces) {
        if (p.cell > 0) {
            total += p.cell;
            continue;
        }
        int w = 0, h = 0;
        // A piece that cannot be sized adds nothing. If x and y are 9 wide each and the cell is
        // 12, "x12y" measures 9 + 12 + 12 + 9 = 42.
        if (TTF_SizeUTF8(p.font, p.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

void Fonts::Shutdown() { S().Close(); }

}  // namespace engine::render
