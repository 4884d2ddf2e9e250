#include "engine/render/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/files/RegularFile.h"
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
    // The software renderer draws into the surface's pixels, so it goes before the surface does.
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::Render() {
    if (!renderer_) return;
    renderer_->DrawFrame();
    // SDL may still hold queued draw commands; flushing them completes the pixels before surface()
    // or SavePng reads them.
    SDL_RenderFlush(sdl_);
}

bool Offscreen::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    // Encoded in memory first: the image library does not report a write that fails on the
    // way to the disk, so the bytes are written by a writer that checks every call.
    std::string png;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) {
        error = std::string("cannot encode ") + path + ": " + SDL_GetError();
        return false;
    }
    sink->hidden.unknown.data1 = &png;
    sink->size = [](SDL_RWops* rw) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); };
    sink->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {  // only "where am I" is needed
        const auto end = static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
        return offset == 0 && whence != RW_SEEK_SET ? end : SDL_SetError("a PNG sink cannot seek");
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    if (IMG_SavePNG_RW(surface_, sink, 1) != 0) {
        error = std::string("cannot encode ") + path + ": " + IMG_GetError();
        return false;
    }
    return engine::files::WriteNamedFile(path, png, &error);
}

}  // namespace engine::render
