/*
 * Turns a picture file into a sprite of exactly the requested size, four bytes per pixel, and
 * keeps the result on disk so later runs can skip the work. InstallArtLoader registers Rasterise,
 * which looks for kept pixels first and otherwise calls RasteriseFile, where SDL does the decoding
 * and scaling. A newly made sprite is then kept under its digest. Failures come back as null with
 * the reason in `error`, and nothing is kept for them.
 */
#include "engine/render/ArtLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/KeptFiles.h"
#include "engine/crypto/Digest.h"
#include "engine/ui/SpriteAssets.h"

namespace engine::render {

namespace {

// Only `s` is lowered, so `tail` must be given in lower case: "Icon.SVG" matches ".svg".
bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

std::optional<std::string> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Copies as many bytes as the new sprite holds, so `pixels` must be at least that long; Rasterise
// checks the length before calling.
ui::SpriteRef SpriteOf(const std::string& path, int width, int height, const std::string& pixels) {
    auto sprite = std::make_shared<ui::Sprite>(std::filesystem::path(path).stem().string(), width, height);
    std::memcpy(sprite->pixels.data(), pixels.data(), sprite->pixels.size());
    return sprite;
}

ui::SpriteRef RasteriseFile(const std::string& path, int width, int height, std::string& error);

// Rasterising the art is most of a start's work: a picture made once is kept in the data
// folder, named by its file, its size and the digest of the file's text and of the rasteriser.
ui::SpriteRef Rasterise(const std::string& path, int width, int height, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return nullptr;
    }
    const std::string& data = Application::persistentDataPath();
    const std::optional<std::string> source = data.empty() ? std::nullopt : ReadAll(path);
    // With no data folder, an unreadable source or an empty size there is nothing to key a kept
    // picture by, so the file goes straight to RasteriseFile.
    if (!source || width <= 0 || height <= 0) return RasteriseFile(path, width, height, error);
    const std::filesystem::path folder = std::filesystem::path(data) / "art";
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // Eight hex digits of the path's digest keep files with the same stem in different folders
    // from sharing a name.
    const std::string place = crypto::ToHex(crypto::Sha256(crypto::ByteView(path))).substr(0, 8);
    const std::string name = std::filesystem::path(path).stem().string() + "-" + size + "-" + place;
    // Whatever changes the pixels belongs in this text: an edited file, another size or another
    // SDL_image version each gives a new digest.
    const std::string recipe = *source + "\n" + size + "\nSDL_image " + std::to_string(SDL_IMAGE_MAJOR_VERSION) + "." +
                               std::to_string(SDL_IMAGE_MINOR_VERSION) + "." + std::to_string(SDL_IMAGE_PATCHLEVEL);
    const std::string digest = crypto::ToHex(crypto::Sha256(crypto::ByteView(recipe))).substr(0, 16);
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // Kept pixels of the wrong length are passed over and the picture is made again, since
    // SpriteOf would read past their end.
    if (const auto pixels = kept::Read(folder, name, digest); pixels && pixels->size() == bytes)
        return SpriteOf(path, width, height, *pixels);
    ui::SpriteRef sprite = RasteriseFile(path, width, height, error);
    if (sprite)
        kept::Write(folder, name, digest,
                    std::string_view(reinterpret_cast<const char*>(sprite->pixels.data()), sprite->pixels.size()));
    return sprite;
}

ui::SpriteRef RasteriseFile(const std::string& path, int width, int height, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    // The 0 leaves the stream open after IMG_Load_RW, so the one SDL_RWclose below serves both
    // branches.
    SDL_Surface* raw = EndsWith(path, ".svg") ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    // An SVG keeps its own aspect inside the size asked for; a PNG of another size is scaled.
    SDL_Surface* sized = rgba;
    if (rgba->w != width || rgba->h != height) {
        sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (sized) {
            SDL_FillRect(sized, nullptr, 0);
            // The smaller ratio fits the whole picture inside the box: 128x64 into 64x64 gives k =
            // 0.5, a 64x32 picture placed at y = 16 with transparent bands above and below.
            const float k = std::min(static_cast<float>(width) / static_cast<float>(rgba->w),
                                     static_cast<float>(height) / static_cast<float>(rgba->h));
            // A very thin picture could round down to zero pixels; at least one is kept.
            const int w = std::max(1, static_cast<int>(static_cast<float>(rgba->w) * k));
            const int h = std::max(1, static_cast<int>(static_cast<float>(rgba->h) * k));
            SDL_Rect to{(width - w) / 2, (height - h) / 2, w, h};
            // Copies colour and alpha unchanged; blending onto the transparent surface would
            // darken half-transparent edges.
            SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
            if (w == rgba->w && h == rgba->h)
                SDL_BlitSurface(rgba, nullptr, sized, &to);
            else
                SDL_SoftStretchLinear(rgba, nullptr, sized, &to);
        }
        SDL_FreeSurface(rgba);
        if (!sized) {
            error = SDL_GetError();
            return nullptr;
        }
    }
    auto sprite = std::make_shared<ui::Sprite>(std::filesystem::path(path).stem().string(), width, height);
    // Copied row by row because a surface's pitch may be longer than width * 4, while the sprite's
    // rows are packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(sprite->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                    static_cast<const uint8_t*>(sized->pixels) + y * sized->pitch, static_cast<size_t>(width) * 4);
    SDL_FreeSurface(sized);
    return sprite;
}

}  // namespace

// A loader that is already set stays, so calling this again changes nothing.
void InstallArtLoader() {
    if (!ui::SpriteAssets::HasLoader()) ui::SpriteAssets::SetLoader(Rasterise);
}

}  // namespace engine::render
