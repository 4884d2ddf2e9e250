#include "app/GameSession.h"

#include "balance/BalanceAssets.h"
#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/FrameLoop.h"
#include "engine/ui/Input.h"
#include "monetization/InAppManager.h"
#include "persistence/CloudSave.h"
#include "persistence/GPGS_Manager.h"
#include "persistence/GameSettings.h"
#include "persistence/GoogleAuth.h"
#include "persistence/PersistantSave.h"
#include "persistence/PersistantSaveInstance.h"
#include "progression/PlayerDataSO.h"
#include "scenes/Scenes.h"
#include "startup/FirebaseInit.h"
#include "startup/ServiceStartup.h"
#include "ui/SettingsSO.h"

namespace app {

void StartGame() {
    scenes::RegisterAll();
    // The start-up scene's components reach the services as they wake.
    StartLocalServices();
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
    FirebaseInit::ResetForTests();
    GoogleAuth::ResetForTests();
    GPGS_Manager::ResetForTests();
    InAppManager::ResetForTests();
    Quarn::Utils::PersistantSave::PersistantSave::ResetForTests();
    Quarn::Utils::PersistantSave::PersistantSaveInstance::ResetForTests();
    // What the save files hold is read back from them at the first focus.
    PlayerDataSO::Shared() = PlayerDataSO();
    SettingsSO::Shared() = SettingsSO();
    BalanceAssets::ReloadShipped();
    GameSettings::Reload();
    BalanceManager::ClearGameData();
    ActiveMissionData::levelId = 0;
    ActiveMissionData::boosts.clear();
    CloudSave::startDateTime = CloudSave::now();
    engine::ui::Input::Reset();
    if (seed) engine::Random::InitState(*seed);
}

}  // namespace app
