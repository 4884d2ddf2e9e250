/*
 * Sets up drawing and game scenes for benchmarks and picture programs, and steps them with a fixed
 * frame time so that runs advance the game equally. Drawing is started first through StartDrawing
 * or Ready; scenes are then loaded and ticked, and an offscreen target is rendered either for
 * timing or into a file.
 */
#include "bench/Support.h"

#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameRequest.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/Fonts.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesPrefab.h"
#include "startup/SceneLoader.h"

namespace bench {

bool StartDrawing(std::string& error, Art art) {
    engine::Debug::SetEchoToStderr(false);
    // Fonts come first because they alone can fail; on failure neither the text measuring nor the
    // art loader has been installed.
    if (!engine::render::Fonts::Init(error)) return false;
    engine::render::TextMeasure::Install();
    if (art == Art::Loaded) engine::render::InstallArtLoader();
    return true;
}

bool Ready(benchmark::State& state, Art art) {
    std::string error;
    if (!StartDrawing(error, art)) {
        // Skipping does not leave the benchmark function, so the caller has to return when this
        // gives false.
        state.SkipWithError(error.c_str());
        return false;
    }
    engine::ui::Canvas::SetScreenSize(540, 960);
    return true;
}

void StartGame() {
    scenes::RegisterAll();
    scenes::EnsureServices();
}

void LoadScene(const std::string& scene) {
    SceneLoader::instance->LoadScene(scene);
    // The limit is 600 ticks of 1/60, ten seconds of game time rather than clock time, so a scene
    // that never finishes cannot hang the program.
    for (int i = 0; i < 600 && SceneLoader::instance->loading(); ++i) engine::Engine::Tick(kFrame);
}

void Ticks(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Tick(kFrame);
}

bool Warm(benchmark::State& state, engine::render::Offscreen& target) {
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return false;
    }
    target.Render();
    return true;
}

void Frame(engine::render::Offscreen& target) {
    engine::Engine::Tick(kFrame);
    target.Render();
    // Makes the compiler treat memory as read here, so the frame's writes are not optimised away.
    benchmark::ClobberMemory();
}

// The signature is stored before the reasons are weighed, so it is up to date whichever of them
// holds. With no routine due, value_or(1) stands for a full second, well over 1/60, and gives no
// reason to draw.
bool WouldDraw(uint64_t& lastSignature) {
    const uint64_t signature = engine::render::DrawSignature();
    const bool changed = signature != lastSignature;
    lastSignature = signature;
    return engine::TakeFrameRequest() || changed || engine::MainThread::Pending() > 0 ||
           engine::SceneManager::IsLoading() || engine::Engine::NextDueIn().value_or(1) < 1.0 / 60;
}

bool SavePicture(engine::render::Offscreen& target, const std::string& path) {
    std::string error;
    // Renders without a tick, so the picture shows the present state and no earlier Render is
    // needed.
    target.Render();
    if (!target.SavePng(path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

std::string ShapeName(engine::Vec2Int shape) {
    return std::to_string(shape.x) + "x" + std::to_string(shape.y);
}

int LargestMapMission() {
    const auto& missions = MissionListSO::Shared().mission;
    const auto& configs = MapConfigSO::Shared().mapConfig;
    int best = 0;
    size_t regions = 0;
    for (size_t i = 0; i < missions.size(); ++i) {
        const int id = missions[i].mapConfigId;
        if (id < 0 || static_cast<size_t>(id) >= configs.size()) continue;
        // The strict comparison keeps the earliest mission on a tie: region counts 5, 9, 9 give
        // index 1. Missions whose map config is out of range are passed over, and with no usable
        // one the result is 0.
        if (configs[id].regionConfig.size() > regions) regions = configs[id].regionConfig.size(), best = static_cast<int>(i);
    }
    return best;
}

}  // namespace bench
