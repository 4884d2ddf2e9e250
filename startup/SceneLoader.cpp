#include "startup/SceneLoader.h"

#include "balance/BalanceManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Text.h"

SceneLoader* SceneLoader::instance = nullptr;
engine::Event<> SceneLoader::E_StartLoadScene;
engine::Event<> SceneLoader::E_LoadScene;
static const engine::StaticReset resetStatics("SceneLoader", [] {
    SceneLoader::instance = nullptr;
    SceneLoader::E_StartLoadScene.Clear();
    SceneLoader::E_LoadScene.Clear();
});

namespace {
const char* kCampaignScene = "GameMap";
}

void SceneLoader::Awake() { instance = this; }

void SceneLoader::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SceneLoader::ShowLoadingScreen(bool show) {
    if (LoadingScreen) LoadingScreen->SetActive(show);
}

void SceneLoader::SetText(const std::string& text) {
    if (progressText) progressText->text = text;
}

void SceneLoader::LoadScene(const std::string& name) {
    if (loading_) {
        engine::Debug::LogWarning("[SceneLoader] A load is already running; request for " + name + " ignored");
        return;
    }
    if (!engine::SceneManager::IsRegistered(name)) {
        engine::Debug::LogError("[SceneLoader] Unknown scene " + name);
        return;
    }
    ShowLoadingScreen(true);
    BalanceManager::ClearGameData();
    loading_ = true;
    StartRoutine(Load(name));
}

engine::Routine SceneLoader::Load(std::string name) {
    E_StartLoadScene.Invoke();
    auto op = engine::SceneManager::LoadSceneAsync(name);
    while (op && !op->isDone()) {
        SetText(engine::i18n::Tr("Loading... {progress}%", {{"progress", engine::mathf::RoundToInt(op->progress() * 100.0f)}}));
        co_await engine::NextFrame{};
    }
    SetText(engine::i18n::Tr("Loading... {progress}%", {{"progress", 100}}));
    loading_ = false;
    if (name == kCampaignScene) BalanceManager::UpdateConfigInvoke();
    E_LoadScene.Invoke();
    ShowLoadingScreen(false);
}

void SceneLoader::ReloadScene() {
    if (loading_) {
        engine::Debug::LogWarning("[SceneLoader] A load is already running; reload ignored");
        return;
    }
    ShowLoadingScreen(true);
    BalanceManager::ClearGameData();
    const std::string name = engine::SceneManager::GetActiveScene()->name();
    engine::SceneManager::LoadScene(name);  // carried out after this frame
    loading_ = true;
    StartRoutine(FinishReload(name));
}

// The reloaded scene is built at the end of a frame: of this one when asked inside a frame, of
// the next one when asked between frames. Its components must exist before the campaign is
// told to read its balance, or the restarted mission would come up without its map, targets
// and rivals (and the outgoing scene would take the configuration): so the rest waits until
// the scene manager has carried the request out, however many frame edges that takes.
engine::Routine SceneLoader::FinishReload(std::string name) {
    co_await engine::WaitWhile{[] { return engine::SceneManager::IsLoading(); }};
    loading_ = false;
    if (name == kCampaignScene) BalanceManager::UpdateConfigInvoke();
    E_LoadScene.Invoke();
    ShowLoadingScreen(false);
}
