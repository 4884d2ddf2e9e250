/*
 * Creates the persistent object that carries the scene loader, its hidden loading screen and the
 * balance manager, or returns the one already there. A service whose static instance is already
 * set is left out, so the returned object may lack either component; reach them through their
 * instances.
 */
#include "scenes/ServicesPrefab.h"

#include "balance/BalanceManager.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/Build.h"
#include "startup/SceneLoader.h"

namespace scenes {

using namespace engine;

namespace {

// A dark screen with the percentage, drawn above every scene while a load runs.
GameObject* LoadingScreen(GameObject* parent, SceneLoader* loader) {
    GameObject* screen = GameObject::Create("LoadingScreen", parent);
    auto* canvas = screen->AddComponent<ui::Canvas>();
    canvas->referenceResolution = {1080, 1920};
    // Above the notice layer's 100, so a load also covers an open popup.
    canvas->sortingOrder = 1000;
    build::FullImage(screen, "Backdrop", Color{0.07f, 0.06f, 0.16f, 1});
    loader->progressText = build::Label(screen, "Progress", engine::i18n::Tr("Loading... {progress}%", {{"progress", 0}}), 56, {0.5f, 0.5f}, {0, 0}, {900, 90},
                                        Color{0.93f, 0.9f, 0.98f, 1});
    // With a centred pivot, the zero offset puts the label's middle, not its corner, at the
    // screen's centre.
    ui::RectTransform::Of(loader->progressText->gameObject())->pivot = {0.5f, 0.5f};
    screen->SetActive(false);
    return screen;
}

}  // namespace

GameObject* EnsureServices() {
    if (GameObject* existing = GameObject::Find("Services")) return existing;
    GameObject* go = GameObject::Create("Services");
    if (!SceneLoader::instance) {
        auto* loader = go->AddComponent<SceneLoader>();
        // The screen is a child of this object, so it survives scene changes together with its
        // loader.
        loader->LoadingScreen = LoadingScreen(go, loader);
    }
    if (!BalanceManager::instance) go->AddComponent<BalanceManager>();
    GameObject::DontDestroyOnLoad(go);
    return go;
}

}  // namespace scenes
