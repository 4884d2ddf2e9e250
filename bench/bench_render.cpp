// Drawing the Title scene at 540 x 960 with SDL's software renderer (the slowest path the
// game has), one frame per iteration with the caches warm, as in play. Target: under 5 ms.
//
// A whole frame of the campaign map while something on it animates, as the window plays it:
// /0 the tick and the drawing alone (the loop that drew every frame), /1 with the checks that
// let a still screen rest (draw signature, next due routine, pending work). The two must stay
// within noise of each other: resting must not cost a moving screen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "campaign/ActiveMissionData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/render/Fonts.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesPrefab.h"
#include "startup/SceneLoader.h"

namespace {

void BM_RenderTitle540x960(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    std::string error;
    if (!engine::render::Fonts::Init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::render::TextMeasure::Install();
    scenes::RegisterAll();
    engine::ui::Canvas::SetScreenSize(540, 960);
    engine::SceneManager::LoadSceneImmediate("Title");
    engine::Engine::Tick(1.0f / 60);

    engine::render::Offscreen target(540, 960);
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    target.Render();  // first frame uploads the textures
    for (auto _ : state) {
        target.Render();
        benchmark::ClobberMemory();
    }
    state.counters["graphics"] = static_cast<double>(target.renderer().stats().graphicsDrawn);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_RenderTitle540x960)->Unit(benchmark::kMillisecond);

void BM_AnimatingFrameGameMap540x960(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    std::string error;
    if (!engine::render::Fonts::Init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::render::TextMeasure::Install();
    scenes::RegisterAll();
    engine::ui::Canvas::SetScreenSize(540, 960);
    ActiveMissionData::levelId = 0;
    scenes::EnsureServices();
    SceneLoader::instance->LoadScene("GameMap");
    for (int i = 0; i < 600 && SceneLoader::instance->loading(); ++i) engine::Engine::Tick(1.0f / 60);

    engine::render::Offscreen target(540, 960);
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    // The moving part: a counter that changes every frame, as an easing counter does.
    engine::GameObject* canvas = engine::GameObject::Create("BenchCanvas");
    canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = 10;
    auto* counter = engine::GameObject::Create("Counter", canvas)->AddComponent<engine::ui::Text>();
    engine::ui::RectTransform::Of(counter->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {600, 120});
    target.Render();
    const bool restChecks = state.range(0) != 0;
    int64_t frame = 0, busy = 0;
    uint64_t last = 0;
    for (auto _ : state) {
        counter->text = std::to_string(frame++);
        engine::Engine::Tick(1.0f / 60);
        if (restChecks) {
            const uint64_t signature = engine::render::DrawSignature();
            const bool moving = engine::TakeFrameRequest() || signature != last || engine::MainThread::Pending() > 0 ||
                                engine::SceneManager::IsLoading() || engine::Engine::NextDueIn().value_or(1) < 1.0 / 60;
            last = signature;
            busy += moving;
        }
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
