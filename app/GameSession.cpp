#include "app/GameSession.h"

#include "campaign/MissionKeeper.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/render/FrameLoop.h"
#include "persistence/DataFolderLock.h"
#include "persistence/GameSettings.h"
#include "scenes/Scenes.h"
#include "startup/ServiceStartup.h"
#include "ui/LanguageSetting.h"

namespace app {

bool ReadyToStart(persistence::DataFolderLock& lock, std::string& error) {
    const GameSettings& settings = GameSettings::Current();
    if (!settings.unusable.empty()) {
        error = "the save files cannot be read with these settings (" + settings.unusable +
                "); the game does not start, and the saves are left as they are";
        return false;
    }
    const std::string folder = engine::Application::persistentDataPath();
    if (folder.empty() || lock.held()) return true;
    return lock.Acquire(folder, error);
}

void StartGame() {
    scenes::RegisterAll();
    // The game keeps the mission in play in its data folder, to be continued.
    MissionKeeper::saving = true;
    // The start-up scene's components reach the services as they wake.
    StartLocalServices();
    // The start-up scene already reads in the player's language (--lang's, or the system's on a
    // first start); the saved choice follows with the save files.
    SettleLanguage(false);
    engine::SceneManager::LoadSceneImmediate("Title");
    // As on a phone, the game has focus once it is up: this first focus loads the save files.
    engine::Engine::SendFocus(true);
}

void EndGame() {
    engine::render::EndPlay();
    // The scenes are gone; the services' threads go last, and answers they posted on the way
    // out find no one to answer.
    StopLocalServices();
    engine::MainThread::Drain();
}

void ResetForRelaunch(std::optional<uint64_t> seed) {
    // Everything a fresh launch finds, minus what the front end chose for this process (the
    // data folder, the screen size, the log echo): the save files then bring the player's
    // progress and settings back at the first focus.
    engine::StaticReset::Relaunch();
    if (seed) engine::Random::InitState(*seed);
}

}  // namespace app
