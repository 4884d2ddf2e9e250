/*
 * Turns an image file into a sprite of exactly the size asked for, and gives that function to the
 * sprite assets as their loader. The picture goes from file to SDL surface, to RGBA32, to a
 * surface of the wanted size where needed, and then to the sprite's own pixels. A failed load,
 * conversion or surface allocation fills the error text and returns null.
 */
#include "engine/render/ArtLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/ui/SpriteAssets.h"

namespace engine::render {

namespace {

// Only s is lowered, so tail must be given in lower case: "A.SVG" matches ".svg".
bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

ui::SpriteRef Rasterise(const std::string& path, int width, int height, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    // The 0 leaves the stream open, as the SVG call does, so the single close below serves both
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
            // The smaller ratio keeps the whole picture inside: a 200x50 image for 100x100 gets k
            // = 0.5, becomes 100x25 and sits at y = 37 with clear pixels around it.
            const float k = std::min(static_cast<float>(width) / static_cast<float>(rgba->w),
                                     static_cast<float>(height) / static_cast<float>(rgba->h));
            const int w = std::max(1, static_cast<int>(static_cast<float>(rgba->w) * k));
            const int h = std::max(1, static_cast<int>(static_cast<float>(rgba->h) * k));
            SDL_Rect to{(width - w) / 2, (height - h) / 2, w, h};
            // Without this the blit would blend onto the clear surface instead of copying colour
            // and alpha unchanged.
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
    // Copied row by row because a surface's pitch may exceed width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(sprite->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                    static_cast<const uint8_t*>(sized->pixels) + y * sized->pitch, static_cast<size_t>(width) * 4);
    SDL_FreeSurface(sized);
    return sprite;
}

}  // namespace

void InstallArtLoader() {
    // A loader set earlier stays in place.
    if (!ui::SpriteAssets::HasLoader()) ui::SpriteAssets::SetLoader(Rasterise);
}

}  // namespace engine::render
