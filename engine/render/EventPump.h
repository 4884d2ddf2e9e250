#pragma once
// Turns SDL events into engine input and the application's life-cycle notifications:
//
//   mouse (left button as touch 0), touch fingers (SDL's normalised positions scaled to the
//   output), keys and typed text             -> engine::ui::Input
//   focus gained / lost                        -> Engine::SendFocus(true / false)
//   minimised or sent to the background, and
//   restored or back in the foreground         -> Engine::SendPause(true / false), once per change
//   window closed / app terminating            -> quitRequested()
//
// Positions are output pixels (the renderer's), which differ from window coordinates on
// high-density screens.

#include <SDL.h>

#include <functional>
#include <map>

namespace engine::render {

class EventPump {
public:
    // Output pixels per window unit, and the output size that normalised finger positions
    // are scaled to.
    void SetGeometry(float pixelsPerUnitX, float pixelsPerUnitY, int outputWidth, int outputHeight);

    // Feeds one event.
    void Handle(const SDL_Event& e);
    // Feeds everything SDL has queued.
    void PumpAll();
    // Starts SDL text input (a phone shows its keyboard, an input method its candidates near
    // the field) while an input field is being edited, and stops it after. PumpAll calls it.
    void SyncTextInput();

    bool quitRequested() const { return quit_; }
    bool paused() const { return minimized_ || background_; }

    // Called when the paused state changes (the front end pauses the audio with it).
    std::function<void(bool paused)> onPause;

private:
    int FingerSlot(SDL_FingerID id, bool create);
    void UpdatePause();

    float sx_ = 1, sy_ = 1;
    int outW_ = 1, outH_ = 1;
    std::map<SDL_FingerID, int> fingers_;
    bool quit_ = false;
    uint64_t textInputFor_ = 0;  // the field text input was started for (0: none)
    bool minimized_ = false;
    bool background_ = false;
    bool pausedSent_ = false;
};

}  // namespace engine::render
