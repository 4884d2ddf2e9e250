#pragma once
// What the program asks of its page (index.html and page.js): the canvas's size, the saved
// data folder in IndexedDB, and the few words the page shows beside the game.

#include <cstdint>
#include <functional>
#include <string>

namespace web {

// The data folder: IndexedDB, mounted by the page before main runs.
inline constexpr const char* kDataFolder = "/data";

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The canvas's size in CSS pixels (it fills the viewport); the drawing buffer is this times the
// device's pixel ratio.
ScreenSize CanvasSize();

// Writes the data folder back to IndexedDB. The page also does so after every file that is
// renamed into place (how every save lands), so this is for the end of play.
void SyncData();

// Runs `fn` when the page is hidden or closed (the last chance to keep anything).
void OnPageHide(std::function<void()> fn);

// Tells the page a frame was presented and how long its tick and drawing took, in
// milliseconds (the page keeps the count, the first one's time and the recent frame times).
void NoteFrameDrawn(uint64_t frames, double milliseconds);

// The seed of the random source the page was opened with (its `realmsSeed`, set before the
// page's scripts run), so that a run can be replayed as with the desktop's --seed; none
// when the page names none.
bool SeedFromPage(uint64_t& seed);

// Shows a sentence over the canvas: the game could not start.
void ShowError(const std::string& text);
// The game has ended (it quit): says so, since a page cannot close itself.
void ShowEnded();

}  // namespace web
