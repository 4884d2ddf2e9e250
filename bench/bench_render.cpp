// Drawing the Title scene at 540 x 960 with SDL's software renderer (the slowest path the
// game has), one frame per iteration with the caches warm, as in play. Target: under 5 ms.
//
// A whole frame of the campaign map while something on it animates, as the window plays it:
// /0 the tick and the drawing alone (the loop that drew every frame), /1 with the checks that
// let a still screen rest (draw signature, next due routine, pending work). The two must stay
// within noise of each other: resting must not cost a moving screen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/Support.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"

namespace {

void BM_RenderTitle540x960(benchmark::State& state) {
    if (!bench::Ready(state, bench::Art::Without)) return;
    scenes::RegisterAll();
    engine::SceneManager::LoadSceneImmediate("Title");
    engine::Engine::Tick(bench::kFrame);

    engine::render::Offscreen target(540, 960);
    if (!bench::Warm(state, target)) return;
    for (auto _ : state) {
        target.Render();
        benchmark::ClobberMemory();
    }
    state.counters["graphics"] = static_cast<double>(target.renderer().stats().graphicsDrawn);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_RenderTitle540x960)->Unit(benchmark::kMillisecond);

void BM_AnimatingFrameGameMap540x960(benchmark::State& state) {
    if (!bench::Ready(state, bench::Art::Without)) return;
    ActiveMissionData::levelId = 0;
    bench::StartGame();
    bench::LoadScene("GameMap");

    // The moving part: a counter that changes every frame, as an easing counter does.
    engine::GameObject* canvas = engine::GameObject::Create("BenchCanvas");
    canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = 10;
    auto* counter = engine::GameObject::Create("Counter", canvas)->AddComponent<engine::ui::Text>();
    engine::ui::RectTransform::Of(counter->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {600, 120});
    engine::render::Offscreen target(540, 960);
    if (!bench::Warm(state, target)) return;
    const bool restChecks = state.range(0) != 0;
    int64_t frame = 0, busy = 0;
    uint64_t last = 0;
    for (auto _ : state) {
        counter->text = std::to_string(frame++);
        engine::Engine::Tick(bench::kFrame);
        if (restChecks) busy += bench::WouldDraw(last);
        target.Render();
        benchmark::ClobberMemory();
    }
    state.counters["graphics"] = static_cast<double>(target.renderer().stats().graphicsDrawn);
    if (restChecks) state.counters["moving"] = static_cast<double>(busy) / static_cast<double>(std::max<int64_t>(frame, 1));
    engine::Engine::Shutdown();
}
BENCHMARK(BM_AnimatingFrameGameMap540x960)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
