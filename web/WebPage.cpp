/*
 * Wraps small JavaScript functions, which call hooks on the page's Module object, in plain C++
 * ones. A hook the page has not defined is skipped, while the size functions need Module.canvas to
 * exist. OnPageHide keeps one callback and ties it to two browser events, hiding and unloading.
 */
#include "web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace web {

namespace {

std::function<void()> g_onHide;

EM_JS(void, realms_sync_data, (), { if (Module.realmsSyncData) Module.realmsSyncData(); });
EM_JS(void, realms_frame_drawn, (double frames, double ms), {
    if (Module.realmsFrameDrawn) Module.realmsFrameDrawn(frames, ms);
});
EM_JS(void, realms_show_message, (const char* text), {
    if (Module.realmsShowMessage) Module.realmsShowMessage(UTF8ToString(text));
});
// -1 without a seed; a seed is a whole number from 0 to 2^53 (what a page number holds exactly).
EM_JS(double, realms_page_seed, (), {
    var seed = typeof realmsSeed !== 'undefined' ? Number(realmsSeed) : NaN;
    return Number.isSafeInteger(seed) && seed >= 0 ? seed : -1;
});
// At least 1, so a canvas that has no layout yet does not report an empty size.
EM_JS(int, realms_canvas_width, (), { return Math.max(1, Math.round(Module.canvas.getBoundingClientRect().width)); });
EM_JS(int, realms_canvas_height, (), { return Math.max(1, Math.round(Module.canvas.getBoundingClientRect().height)); });

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden && g_onHide) g_onHide();
    return EM_FALSE;
}

const char* OnUnload(int, const void*, void*) {
    if (g_onHide) g_onHide();
    // A null answer lets the page close without the browser asking the player to confirm.
    return nullptr;
}

}  // namespace

ScreenSize CanvasSize() { return {realms_canvas_width(), realms_canvas_height()}; }

void SyncData() { realms_sync_data(); }

bool SeedFromPage(uint64_t& seed) {
    const double value = realms_page_seed();
    // The page's answer for "no seed" is -1; the caller's variable is then left untouched.
    if (value < 0) return false;
    seed = static_cast<uint64_t>(value);
    return true;
}

void OnPageHide(std::function<void()> fn) {
    // A second call replaces the earlier callback. Closing the page can raise both events, so the
    // callback must bear running more than once.
    g_onHide = std::move(fn);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
    emscripten_set_beforeunload_callback(nullptr, &OnUnload);
}

void NoteFrameDrawn(uint64_t frames, double milliseconds) { realms_frame_drawn(static_cast<double>(frames), milliseconds); }

// The joined string is a temporary that lives until the call returns, which is enough because
// UTF8ToString copies it during the call.
void ShowError(const std::string& text) { realms_show_message(("Realms could not start: " + text).c_str()); }

void ShowEnded() { realms_show_message("Realms has ended. Reload the page to play again."); }

}  // namespace web
