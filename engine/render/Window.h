#pragma once
// The game in a window: a resizable window (540 x 960 by default at 96 dpi, as large in
// inches on a denser screen, shrunk to fit a smaller screen; never smaller than 360 x 640),
// full screen when the game asks (engine::Screen), a hardware renderer with vsync (the software renderer when there is none), and
// the frame loop (FrameLoop.h):
//
//   Input::BeginFrame -> SDL events (EventPump) -> Engine::Tick(dt, at most 0.1 s; the
//   scene's EventSystem turns the touches into clicks in it) -> draw -> present
//
// until the window closes or the game calls Application::Quit; then the quit notification
// and the scenes torn down (EndPlay).
//
// A still screen rests. When two frames in a row would draw the same picture (DrawSignature)
// and nothing asked for a frame (engine::RequestFrame: tweens, glides, a blinking caret), no
// touch is down, no routine is due within a frame, no scene is loading and nothing is posted
// to the main thread, the loop stops drawing and waits in SDL_WaitEventTimeout for the next
// event, the next due routine or timer (Engine::NextDueIn), a service answer (which wakes it
// through MainThread's wake handler), or at the latest kRestTick. A resting frame still runs
// the tick, so game code that polls the time keeps working, at a few frames a second; a
// picture that changes then brings the loop back to full rate at once.

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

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
        std::string icon;  // an SVG file for the window's icon; none when empty or unreadable
        // The window's class (WM_CLASS on X11, the app id on Wayland): what a desktop entry's
        // StartupWMClass names.
        std::string windowClass = "realms";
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

    // Run in three pieces, for a host that calls the frames itself (a browser's animation
    // frame): BeginLoop, then Step once a frame until it returns false, then EndLoop (the quit
    // notification and the scenes torn down). In a browser a Step never blocks: a resting game
    // returns at once until there is work.
    bool BeginLoop(AudioDevice* audio = nullptr);
    bool Step();
    void EndLoop();

    // Frames actually drawn and presented so far (a still screen adds none).
    uint64_t framesDrawn() const { return framesDrawn_; }

    SDL_Window* sdl() const { return window_; }

    // The smallest window, in pixels at 96 dpi.
    static constexpr int kMinWidth = 360, kMinHeight = 640;
    static constexpr float kPlainDpi = 96;
    // How many pixels the screen has for one of a 96 dpi screen (1, 1.5, 2, ...).
    static float DisplayDensity();

    // The longest a resting loop sleeps between two ticks, in seconds.
    static constexpr float kRestTick = 0.2f;  // 10 fixed steps, the most one frame runs

private:
    struct RestState {
        uint64_t signature = 0;
        int stillFrames = 0;
        bool resting = false;
        bool drawn = false;
    };

    static constexpr int kIconSize = 128;
    void SetIcon(const std::string& svg);

    struct LoopState {
        RestState rest;
        double ticksPerSecond = 1;
        uint64_t last = 0;
        float dt = 1.0f / 60;
    };

    void SyncSize();
    void WaitForWork();
    static int WatchExposure(void* self, SDL_Event* e);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventPump> pump_;
    bool startedVideo_ = false;
    bool exposed_ = false;  // the window must be drawn again (set from SDL's event watch)
    LoopState loop_;
    uint64_t framesDrawn_ = 0;
};

}  // namespace engine::render
