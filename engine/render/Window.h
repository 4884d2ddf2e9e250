#pragma once
// The game in a window: a resizable window (540 x 960 by default, shrunk to fit a smaller
// screen), a hardware renderer with vsync (the software renderer when there is none), and
// the frame loop:
//
//   Input::BeginFrame -> SDL events (EventPump) -> Engine::Tick(dt, at most 0.1 s; the
//   scene's EventSystem turns the touches into clicks in it) -> draw -> present
//
// until the window closes or the game calls Application::Quit; then Engine::SendQuit and
// Engine::Shutdown.

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::render {

class AudioDevice;
class EventPump;
class Renderer;

class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Realms";
    };

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts SDL video and opens the window. False, with the reason in `error`, when there
    // is no display (or no way to draw on it). SDL's offscreen and dummy video drivers count
    // as no display unless SDL_VIDEODRIVER names them.
    bool Open(const Options& options, std::string& error);

    // Plays frames until the game quits. `audio`, when given, is paused with the game.
    void Run(AudioDevice* audio = nullptr);

    SDL_Window* sdl() const { return window_; }

private:
    void SyncSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventPump> pump_;
    bool startedVideo_ = false;
};

}  // namespace engine::render
