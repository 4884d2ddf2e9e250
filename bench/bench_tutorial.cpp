// The tutorial mission ("GameMap_Tutorial") with a hint up over a map region (the first
// region step: the screen dimmed but for Wolfholt, the arrow pulsing), at 540 x 960 with SDL's
// software renderer, caches warm:
//   BM_TutorialHintFrame: one whole frame (the game's tick and the drawing). Target: under 4 ms,
//   as any campaign frame.
//   BM_TutorialHintLogic: the tick alone: the campaign's still frame plus the hint following
//   its control and the binder looking for the current stage's. Target: under 150 microseconds.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/Fonts.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesPrefab.h"
#include "startup/SceneLoader.h"
#include "tutorial/TutorialController_GameMap.h"

namespace {

// Opens the lesson and reads its two notes, so the first region step is up.
bool OpenLesson(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    std::string error;
    if (!engine::render::Fonts::Init(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    engine::render::TextMeasure::Install();
    engine::render::InstallArtLoader();
    scenes::RegisterAll();
    engine::ui::Canvas::SetScreenSize(540, 960);
    scenes::EnsureServices();
    SceneLoader::instance->LoadScene("GameMap_Tutorial");
    for (int i = 0; i < 600 && SceneLoader::instance->loading(); ++i) engine::Engine::Tick(1.0f / 60);
    for (int i = 0; i < 60; ++i) engine::Engine::Tick(1.0f / 60);
    auto* lesson = TutorialController_GameMap::instance;
    if (!lesson) {
        state.SkipWithError("no tutorial controller");
        return false;
    }
    lesson->StageComplete(GameTutorialStageType::WELCOME);
    lesson->StageComplete(GameTutorialStageType::FIRST_STEPS);
    for (int i = 0; i < 5 * 60; ++i) engine::Engine::Tick(1.0f / 60);
    state.counters["stage"] = static_cast<double>(lesson->currentStage);
    return true;
}

void BM_TutorialHintFrame(benchmark::State& state) {
    if (!OpenLesson(state)) return;
    engine::render::Offscreen target(540, 960);
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    target.Render();
    for (auto _ : state) {
        engine::Engine::Tick(1.0f / 60);
        target.Render();
        benchmark::ClobberMemory();
    }
    state.counters["graphics"] = static_cast<double>(target.renderer().stats().graphicsDrawn);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TutorialHintFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TutorialHintLogic(benchmark::State& state) {
    if (!OpenLesson(state)) return;
    for (auto _ : state) {
        engine::Engine::Tick(1.0f / 60);
        benchmark::ClobberMemory();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TutorialHintLogic)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
