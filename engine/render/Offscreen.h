#pragma once
// Offscreen rendering: the scene tree drawn by SDL's software renderer onto an ARGB8888
// surface. Needs neither a display nor SDL_Init(SDL_INIT_VIDEO); `realms shot`, the tests and
// the benchmarks use it.

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::render {

class Renderer;

class Offscreen {
public:
    // A width x height target; ok() tells whether it could be made (error() says why not).
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the loaded scenes (and sets the canvas screen size to the target's).
    void Render();
    // The drawn pixels, ARGB8888 (read them through its format); valid until the Offscreen goes.
    SDL_Surface* surface() const { return surface_; }
    // Writes the last drawn frame as a PNG; false with `error` set when it cannot.
    bool SavePng(const std::string& path, std::string& error) const;

    Renderer& renderer() { return *renderer_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string error_;
};

}  // namespace engine::render
