#include "engine/render/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Renderer.h"

namespace engine::render {

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
    // The channel order of a window's surface, which the panels, texts and baked sprites share:
    // blends between them take SDL's fast paths, as they do in the window.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                 " surface: " + SDL_GetError();
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
}

Offscreen::~Offscreen() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::Render() {
    if (!renderer_) return;
    renderer_->DrawFrame();
    SDL_RenderFlush(sdl_);
}

bool Offscreen::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine::render
