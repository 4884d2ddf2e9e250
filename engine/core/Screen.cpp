/*
 * Holds the full-screen wish in one flag and passes it to the handler, if set, on every request
 * and when a handler is installed.
 */
#include "engine/core/Screen.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
bool g_fullScreen = false;
std::function<void(bool)>& Handler() {
    static std::function<void(bool)> handler;
    return handler;
}
// Only the flag is reset; the handler stays installed and is not called.
const StaticReset resetScreen("Screen", [] { g_fullScreen = false; });
}  // namespace

bool Screen::fullScreen() { return g_fullScreen; }

void Screen::fullScreen(bool on) {
    g_fullScreen = on;
    if (Handler()) Handler()(on);
}

void Screen::SetFullScreenHandler(std::function<void(bool)> handler) {
    Handler() = std::move(handler);
    if (Handler()) Handler()(g_fullScreen);
}

}  // namespace engine
