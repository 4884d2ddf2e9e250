#pragma once
// The game without a window: the launch of GameSession on SDL's software renderer drawing to
// a surface, frames of exactly 1/60 s of game time played as fast as the machine allows.
//
// While a service request is open (services/common/OpenRequests.h) game time is held to real
// time, so that the start-up's time-outs mean as many seconds as in a window; with the same
// --seed and the same input the run is otherwise the same every time. For the same reason a
// frame ends once the save writer has written and told what the frame handed it. Nothing is drawn until a
// picture is asked for (Capture): layout and hit tests do not need the pixels.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "persistence/DataFolderLock.h"

namespace engine::render {
class Offscreen;
}

namespace app {

class HeadlessGame {
public:
    static constexpr float kFrame = 1.0f / 60;

    struct Options {
        int width = 540;
        int height = 960;
        std::optional<uint64_t> seed;  // re-applied on a relaunch
    };

    explicit HeadlessGame(Options options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Readies the fonts and the drawing surface and launches the game. False with one line in
    // `error` when the fonts or the surface are missing, the settings cannot read the saves, or
    // another copy of the game holds the data folder (ReadyToStart).
    bool Start(std::string& error);

    // Plays one frame; `feed`, when given, feeds that frame's input after Input::BeginFrame.
    // False once the game has asked to quit; its scenes stay until End, so that the last
    // frame can still be captured.
    bool Frame(const std::function<void()>& feed = {});

    // Quits as a quit does (the game saves). Does nothing when not running.
    void End();
    // Ends the game, resets the process as a fresh launch finds it and launches again on the
    // same data folder.
    bool Restart(std::string& error);
    // Ends the game as a crash does: the data folder is left as it stood at this moment, without
    // the saves a quit makes; then launches again on it like Restart.
    bool Kill(std::string& error);

    bool running() const { return running_; }
    bool quitAsked() const { return quit_; }
    int64_t frames() const { return frames_; }

    // Draws the current frame and writes it as a PNG.
    bool Capture(const std::string& path, std::string& error);

private:
    void HoldToRealTime();

    Options options_;
    std::unique_ptr<engine::render::Offscreen> target_;
    persistence::DataFolderLock lock_;
    bool running_ = false;
    bool quit_ = false;
    int64_t frames_ = 0;
    // While requests are open: the real moment and game time at which the wait began.
    std::optional<std::chrono::steady_clock::time_point> heldSince_;
    double heldGameTime_ = 0;
    double gameTime_ = 0;
};

}  // namespace app
