#pragma once
// The game's window as game code sees it: whether it fills the screen. The window installs
// the handler that applies a change; without one (headless, tests) the wish is only kept, so
// the game's setting and what a window would show never disagree.

#include <functional>

namespace engine {

class Screen {
public:
    static bool fullScreen();
    // Asks for a full-screen window (or a windowed one); the handler applies it at once.
    static void fullScreen(bool on);
    // The window's handler (empty to remove it); it is called with the current wish at once.
    static void SetFullScreenHandler(std::function<void(bool)> handler);
};

}  // namespace engine
