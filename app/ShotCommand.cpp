// `realms shot SCENE --out F.png [--size WxH] [--frames N] [--mission N]`: builds a scene, runs
// a few frames and writes what it shows to a PNG, with no display. "GameMap" shows mission N
// (default 0), loaded the way the game loads it.

#include <iostream>

#include "app/Commands.h"
#include "app/CommonOptions.h"
#include "app/Frontend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Fonts.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesPrefab.h"
#include "startup/SceneLoader.h"

namespace app {

namespace {

// The campaign scene is entered as the game enters it: through the scene loader, which resets
// the mission state and has the campaign read the mission's balance once the scene is built.
void LoadThroughSceneLoader(const std::string& scene) {
    scenes::EnsureServices();
    if (!SceneLoader::instance) {
        engine::SceneManager::LoadSceneImmediate(scene);
        return;
    }
    SceneLoader::instance->LoadScene(scene);
    for (int i = 0; i < 600 && SceneLoader::instance && SceneLoader::instance->loading(); ++i)
        engine::Engine::Tick(1.0f / 60);
}

int RunShot(const Invocation& inv) {
    const std::string scene = inv.positionals.at(0);
    if (!inv.Has("--out") || inv.Get("--out").empty()) throw UsageError("--out F.png is required");
    const std::string out = inv.Get("--out");
    const engine::Vec2Int size = ParseSize("--size", inv.Get("--size", "540x960"));
    const int frames = static_cast<int>(ParseInteger("--frames", inv.Get("--frames", "3"), 0, 100000));
    const bool campaign = scene == "GameMap";
    const std::optional<int32_t> mission = MissionOption(inv);
    if (mission && !campaign) throw UsageError("--mission is for the GameMap scene");
    ActiveMissionData::levelId = mission.value_or(0);

    scenes::RegisterAll();
    if (!engine::SceneManager::IsRegistered(scene))
        throw UsageError("unknown scene '" + scene + "' (scenes: " + SceneNames() + ")");
    std::string error;
    if (!StartFonts(error)) {
        std::cerr << "realms shot: " << error << "\n";
        return kExitFailure;
    }

    // The screen size first, so the scene lays itself out for the picture from its first frame.
    engine::ui::Canvas::SetScreenSize(size.x, size.y);
    engine::render::Offscreen target(size.x, size.y);
    if (!target.ok()) {
        std::cerr << "realms shot: " << target.error() << "\n";
        return kExitFailure;
    }
    if (campaign) {
        if (!BalanceManager::GetMissionConfig())
            throw UsageError("no mission " + std::to_string(ActiveMissionData::levelId + 1) + " in the mission list");
        LoadThroughSceneLoader(scene);
    } else {
        engine::SceneManager::LoadSceneImmediate(scene);
    }
    for (int i = 0; i < frames; ++i) engine::Engine::Tick(1.0f / 60);
    target.Render();
    const bool saved = target.SavePng(out, error);
    engine::Engine::Shutdown();
    engine::render::Fonts::Shutdown();
    if (!saved) {
        std::cerr << "realms shot: " << error << "\n";
        return kExitFailure;
    }
    std::cout << scene << " (" << size.x << "x" << size.y << ", " << frames << " frames) -> " << out << "\n";
    return kExitOk;
}

}  // namespace

Command ShotCommand() {
    Command c;
    c.name = "shot";
    c.summary = "render a scene offscreen to a PNG (no display needed)";
    c.usage = "realms shot SCENE --out F.png [--size WxH] [--frames N] [--mission N]";
    c.details = "Builds SCENE, runs N frames of 1/60 s and writes the picture. Scenes are named as the game names them, like Title.";
    c.positionals = {"SCENE"};
    c.minPositionals = c.maxPositionals = 1;
    c.options = {
        {"--out", "F.png", "the PNG file to write (required)"},
        {"--size", "WxH", "picture size in pixels (default 540x960)"},
        {"--frames", "N", "frames to run before the picture (default 3)"},
        MissionOptionHelp("GameMap only: the mission to show (default 1)"),
        MissionIndexOptionHelp(),
    };
    c.run = RunShot;
    return c;
}

}  // namespace app
