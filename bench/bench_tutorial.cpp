// The tutorial mission ("GameMap_Tutorial") with a hint up over a map region (the first
// region step: the screen dimmed but for Wolfholt, the arrow pulsing), at 540 x 960 with SDL's
// software renderer, caches warm:
//   BM_TutorialHintFrame: one whole frame (the game's tick and the drawing). Target: under 4 ms,
//   as any campaign frame.
//   BM_TutorialHintLogic: the tick alone: the campaign's still frame plus the hint following
//   its control and the binder looking for the current stage's. Target: under 150 microseconds.

#include <benchmark/benchmark.h>

#include "bench/Support.h"
#include "engine/core/Engine.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "tutorial/TutorialController_GameMap.h"

namespace {

// Opens the lesson and reads its two notes, so the first region step is up.
bool OpenLesson(benchmark::State& state) {
    if (!bench::Ready(state, bench::Art::Loaded)) return false;
    bench::StartGame();
    bench::LoadScene("GameMap_Tutorial");
    bench::Ticks(60);
    auto* lesson = TutorialController_GameMap::instance;
    if (!lesson) {
        state.SkipWithError("no tutorial controller");
        return false;
    }
    lesson->StageComplete(GameTutorialStageType::WELCOME);
    lesson->StageComplete(GameTutorialStageType::FIRST_STEPS);
    bench::Ticks(5 * 60);
    state.counters["stage"] = static_cast<double>(lesson->currentStage);
    return true;
}

void BM_TutorialHintFrame(benchmark::State& state) {
    if (!OpenLesson(state)) return;
    engine::render::Offscreen target(540, 960);
    if (!bench::Warm(state, target)) return;
    for (auto _ : state) bench::Frame(target);
    state.counters["graphics"] = static_cast<double>(target.renderer().stats().graphicsDrawn);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TutorialHintFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TutorialHintLogic(benchmark::State& state) {
    if (!OpenLesson(state)) return;
    for (auto _ : state) {
        engine::Engine::Tick(bench::kFrame);
        benchmark::ClobberMemory();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TutorialHintLogic)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
