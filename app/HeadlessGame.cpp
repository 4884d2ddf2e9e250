#include "app/HeadlessGame.h"

#include <filesystem>
#include <system_error>
#include <thread>

#include "app/Frontend.h"
#include "app/GameSession.h"
#include "engine/core/Application.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "persistence/PersistantSave.h"
#include "services/common/OpenRequests.h"

namespace app {

HeadlessGame::HeadlessGame(Options options) : options_(options) {}

HeadlessGame::~HeadlessGame() { End(); }

bool HeadlessGame::Start(std::string& error) {
    if (running_) return true;
    if (!target_) {
        if (!StartFonts(error)) return false;
        target_ = std::make_unique<engine::render::Offscreen>(options_.width, options_.height);
        if (!target_->ok()) {
            error = target_->error();
            target_.reset();
            return false;
        }
    }
    if (!ReadyToStart(lock_, error)) return false;
    // The screen size first, so the scenes lay themselves out for it from their first frame.
    engine::ui::Canvas::SetScreenSize(options_.width, options_.height);
    StartGame();
    running_ = true;
    quit_ = false;
    heldSince_.reset();
    return true;
}

void HeadlessGame::HoldToRealTime() {
    using Clock = std::chrono::steady_clock;
    if (services::OpenRequestCount() == 0) {
        heldSince_.reset();
        return;
    }
    if (!heldSince_) {
        heldSince_ = Clock::now();
        heldGameTime_ = gameTime_;
    }
    // The frame about to run ends at this game time; it may not come before as much real
    // time has passed since the wait began. An answer that arrives ends the wait at once.
    const double frameEnd = gameTime_ + kFrame - heldGameTime_;
    while (services::OpenRequestCount() > 0 &&
           std::chrono::duration<double>(Clock::now() - *heldSince_).count() < frameEnd)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
}

bool HeadlessGame::Frame(const std::function<void()>& feed) {
    if (!running_ || quit_) return false;
    HoldToRealTime();
    const bool go = engine::render::PlayFrame(kFrame, [&] {
        if (feed) feed();
        return true;
    });
    // The saves handed over in this frame are on disk and told when it ends, so that a gain
    // shown once its save is written shows at the same frame in every run.
    Quarn::Utils::PersistantSave::PersistantSave::WaitForWrites();
    ++frames_;
    gameTime_ += kFrame;
    if (!go) quit_ = true;
    return go;
}

void HeadlessGame::End() {
    if (!running_) return;
    running_ = false;
    EndGame();
}

bool HeadlessGame::Restart(std::string& error) {
    End();
    ResetForRelaunch(options_.seed);
    return Start(error);
}

bool HeadlessGame::Kill(std::string& error) {
    if (!running_) return Start(error);
    // The game's own teardown saves; a crash does not. The folder is taken as it stands, the
    // game ended, and the folder put back, so whatever the teardown wrote is gone again. The
    // save writer first finishes what it was handed: the folder is taken between two of its
    // writes, never in the middle of one (a kill inside a write is the save files' own tests').
    Quarn::Utils::PersistantSave::PersistantSave::WaitForWrites();
    namespace fs = std::filesystem;
    const fs::path folder = engine::Application::persistentDataPath();
    const fs::path snapshot = folder.string() + ".at-kill";
    std::error_code ec;
    fs::remove_all(snapshot, ec);
    const bool kept = !folder.empty() && fs::exists(folder, ec);
    if (kept) {
        fs::copy(folder, snapshot, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        if (ec) {
            error = "cannot keep the data folder as it stands: " + ec.message();
            return false;
        }
    }
    End();
    lock_.Release();  // taken again on the folder put back
    if (kept) {
        fs::remove_all(folder, ec);
        fs::rename(snapshot, folder, ec);
        if (ec) {
            error = "cannot put the data folder back: " + ec.message();
            return false;
        }
    }
    ResetForRelaunch(options_.seed);
    return Start(error);
}

bool HeadlessGame::Capture(const std::string& path, std::string& error) {
    if (!target_) {
        error = "nothing to capture: the game has not started";
        return false;
    }
    target_->Render();
    return target_->SavePng(path, error);
}

}  // namespace app
