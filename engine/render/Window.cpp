#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameRequest.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/platform/Browser.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/EventPump.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace engine::render {

namespace {
// In a browser its animation frame paces the loop, and a frame never waits.
constexpr bool kBrowserPaced = platform::kInBrowser;
}  // namespace

Window::Window() : pump_(std::make_unique<EventPump>()) {}

Window::~Window() {
    Screen::SetFullScreenHandler(nullptr);
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const Options& options, std::string& error) {
    // Read by SDL as the video subsystem starts.
    if (!options.windowClass.empty()) {
        SDL_SetHint("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str());
        SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str());
    }
    // Without a Wayland display named, SDL's Wayland probe only complains that there is none
    // (about XDG_RUNTIME_DIR): try X11 and the console's KMS alone.
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    bool started = false;
    // A browser has one display, the page's canvas: SDL picks it as it starts.
    if (!platform::kInBrowser && !(chosen && *chosen) && !(wayland && *wayland)) {
        for (const char* driver : {"x11", "kmsdrm"}) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
            if ((started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)) break;
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) {
            error = "no X11, Wayland or KMS display found";
            return false;
        }
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    startedVideo_ = true;
    // With no X11, Wayland or KMS display SDL falls back to its offscreen driver on its own:
    // that is no display to play on, unless SDL_VIDEODRIVER asked for it on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) && !(asked && *asked)) {
        error = "no X11, Wayland or KMS display found";
        return false;
    }

    // A phone-shaped window of the same physical size on any screen: on a dense screen (a
    // desktop that does not scale windows itself) it gets more pixels, and the canvas, which
    // draws text at the window's own pixels, stays sharp. It is scaled down (aspect kept)
    // when the screen is smaller.
    int w = options.width, h = options.height;
    // In a browser the page sizes the canvas to the viewport at the device's pixel ratio.
    const float density = platform::kInBrowser ? 1.0f : DisplayDensity();
    w = static_cast<int>(std::lround(static_cast<float>(w) * density));
    h = static_cast<int>(std::lround(static_cast<float>(h) * density));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const float k = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(w),
                                  static_cast<float>(usable.h) / static_cast<float>(h)});
        w = std::max(1, static_cast<int>(static_cast<float>(w) * k));
        h = std::max(1, static_cast<int>(static_cast<float>(h) * k));
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) {
        Debug::LogWarning(std::string("[Window] No hardware renderer (") + SDL_GetError() + "); drawing in software");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        error = SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    if (!platform::kInBrowser) {  // a page has neither a window icon nor a window to shrink
        SetIcon(options.icon);
        // Below this the screens' touch targets and texts no longer fit side by side.
        SDL_SetWindowMinimumSize(window_, static_cast<int>(std::lround(kMinWidth * density)),
                                 static_cast<int>(std::lround(kMinHeight * density)));
    }
    Screen::SetFullScreenHandler([window = window_](bool on) {
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    });
    SyncSize();
    return true;
}

void Window::SetIcon(const std::string& svg) {
    if (svg.empty()) return;
    SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
    SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize) : nullptr;
    if (file) SDL_RWclose(file);
    if (!icon) {
        Debug::LogWarning("[Window] No window icon from " + svg + ": " + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

float Window::DisplayDensity() {
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0 || !(dpi > 0)) return 1;
    // Whole and half steps only: a screen of 100 dpi is a plain one, not 4 % larger.
    const float k = std::round(dpi / kPlainDpi * 2) / 2;
    return std::clamp(k, 1.0f, 4.0f);
}

void Window::SyncSize() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) return;
    pump_->SetGeometry(ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1,
                       wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1, pw, ph);
    const Vec2Int screen = ui::Canvas::ScreenSize();
    if (screen.x != pw || screen.y != ph) ui::Canvas::SetScreenSize(pw, ph);
}

void Window::Run(AudioDevice* audio) {
    if (!BeginLoop(audio)) return;
    while (Step()) {
    }
    EndLoop();
}

bool Window::BeginLoop(AudioDevice* audio) {
    if (!renderer_) return false;
    pump_->onPause = [audio](bool paused) {
        if (audio) audio->Pause(paused);
    };
    // A service answer posted from a worker thread wakes a resting loop.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent != static_cast<Uint32>(-1)) {
        MainThread::SetWakeHandler([wakeEvent] {
            SDL_Event e{};
            e.type = wakeEvent;
            SDL_PushEvent(&e);
        });
    }
    // A window shown again, uncovered or resized has lost its picture: draw it even when
    // nothing in the game changed.
    SDL_AddEventWatch(&Window::WatchExposure, this);
    loop_ = {};
    loop_.ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    loop_.last = SDL_GetPerformanceCounter();
    return true;
}

bool Window::Step() {
    RestState& rest = loop_.rest;
    const double ticksPerSecond = loop_.ticksPerSecond;
    if (kBrowserPaced && rest.resting) {
        // The browser calls every animation frame and a frame must not block: a resting game
        // skips the tick until an event, the next due routine or the rest tick comes.
        const double since = static_cast<double>(SDL_GetPerformanceCounter() - loop_.last) / ticksPerSecond;
        const double due = std::min(Engine::NextDueIn().value_or(kRestTick), static_cast<double>(kRestTick));
        if (since < due && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
        loop_.dt = static_cast<float>(since);
    }
    const bool go = PlayFrame(rest.resting ? std::min(loop_.dt, kRestTick * 2) : std::min(loop_.dt, 0.1f), [&] {
        if (rest.resting && !kBrowserPaced) WaitForWork();
        pump_->PumpAll();
        SyncSize();
        return !pump_->quitRequested();
    });
    if (!go) return false;

    const bool hidden = pump_->paused();
    const uint64_t signature = DrawSignature();
    const bool changed = signature != rest.signature;
    rest.signature = signature;
    // Anything asked for, pending or moving keeps the loop at full rate; two frames in a
    // row that would draw the same picture let it rest.
    const bool busy = TakeFrameRequest() || changed || ui::Input::touchCount() > 0 ||
                      MainThread::Pending() > 0 || SceneManager::IsLoading() ||
                      Engine::NextDueIn().value_or(kRestTick) < 1.0 / 60;
    rest.stillFrames = busy ? 0 : rest.stillFrames + 1;
    if (!hidden && (changed || !rest.drawn || exposed_ || renderer_->WantsFrame())) {
        if (exposed_) renderer_->Invalidate();
        renderer_->DrawFrame();
        SDL_RenderPresent(sdlRenderer_);
        rest.drawn = true;
        exposed_ = false;
        ++framesDrawn_;
    }
    rest.resting = rest.stillFrames >= 2;

    // Vsync paces the loop; where it is missing (or the window is hidden) keep to about
    // 60 frames a second rather than spinning. A resting loop has just waited. In a browser
    // the animation frame paces it.
    Uint64 now = SDL_GetPerformanceCounter();
    const double spent = static_cast<double>(now - loop_.last) / ticksPerSecond;
    const double budget = hidden ? 0.05 : 1.0 / 60;
    if (!kBrowserPaced && !rest.resting && spent < budget - 0.001) {
        SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        now = SDL_GetPerformanceCounter();
    }
    loop_.dt = static_cast<float>(static_cast<double>(now - loop_.last) / ticksPerSecond);
    loop_.last = now;
    return true;
}

void Window::EndLoop() {
    SDL_DelEventWatch(&Window::WatchExposure, this);
    MainThread::SetWakeHandler(nullptr);
    EndPlay();
}

int Window::WatchExposure(void* self, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT) {
        switch (e->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: static_cast<Window*>(self)->exposed_ = true; break;
            default: break;
        }
    }
    return 1;
}

void Window::WaitForWork() {
    // Until the next event, or the next due routine or timer, or at the latest the rest tick,
    // so that game code which polls the time in Update still sees it move.
    const double due = std::min(Engine::NextDueIn().value_or(kRestTick), static_cast<double>(kRestTick));
    const int ms = std::max(0, static_cast<int>(std::ceil(due * 1000)));
    SDL_Event e;
    if (ms > 0 && SDL_WaitEventTimeout(&e, ms) == 1) pump_->Handle(e);
}

}  // namespace engine::render
