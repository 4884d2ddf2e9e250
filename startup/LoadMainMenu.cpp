#include "startup/LoadMainMenu.h"

#include <algorithm>

#include "balance/RemoteConfigFetch.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "persistence/GoogleAuth.h"
#include "persistence/PersistantSave.h"
#include "progression/records/PlayerDataSO.h"
#include "startup/SceneLoader.h"

namespace {
using RemouteConfig::FirebaseRemouteConfigInit;
constexpr float kOfflineWaitTime = 1;
}  // namespace

void LoadMainMenu::Awake() {
    if (!playerData) engine::Debug::LogError("[LoadMainMenu] PlayerData not set!!!");
    // Whether cloud saving is on is the player's own flag: read the save files before asking,
    // or a returning player always reads as a new one. The load at the first focus then finds
    // nothing new.
    Quarn::Utils::PersistantSave::PersistantSave::LoadFromPersistant();
    GoogleAuth::Auth();
    GoogleAuth::E_AuthComplete.Remove(this, &LoadMainMenu::Check);
    GoogleAuth::E_AuthComplete.Add(this, &LoadMainMenu::Check);
    FirebaseRemouteConfigInit::E_FetchRemouteConfig_Success.Add(this, &LoadMainMenu::SetConfigReady);
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        waitTime = kOfflineWaitTime;
    StartRoutine(TimeOut());
}

void LoadMainMenu::OnDestroy() {
    GoogleAuth::E_AuthComplete.Remove(this, &LoadMainMenu::Check);
    FirebaseRemouteConfigInit::E_FetchRemouteConfig_Success.Remove(this, &LoadMainMenu::SetConfigReady);
}

engine::Routine LoadMainMenu::TimeOut() {
    // The reachability answer may come in after creation (it is probed in the background): a
    // network found unreachable by then still gets the short time-out.
    const float first = std::min(waitTime, kOfflineWaitTime);
    co_await engine::WaitForSeconds{first};
    if (waitTime > first && engine::Application::internetReachability() != engine::NetworkReachability::NotReachable)
        co_await engine::WaitForSeconds{waitTime - first};
    // With both settled the change was asked for already.
    if (!(configReady && SaveSettled())) OpenNextScene();
}

bool LoadMainMenu::SaveSettled() const { return GoogleAuth::saveLoadComplete || GoogleAuth::saveReady; }

void LoadMainMenu::SetConfigReady() {
    configReady = true;
    CheckLoadingReady();
}

void LoadMainMenu::Check(bool /*success*/) { CheckLoadingReady(); }

void LoadMainMenu::CheckLoadingReady() {
    if (!configReady || !SaveSettled()) return;
    OpenNextScene();
}

void LoadMainMenu::OpenNextScene() {
    // The tutorial manager answers from the same flag of the player data.
    const bool tutorialComplete = playerData ? playerData->tutorialComplete : PlayerDataSO::Shared().tutorialComplete;
    const char* next = tutorialComplete ? "MainMenu" : "Map_Tutorial";
    if (!SceneLoader::instance) {
        engine::Debug::LogError(std::string("[LoadMainMenu] SceneLoader not set!!! ") + next + " not opened");
        return;
    }
    SceneLoader::instance->LoadScene(next);
}
