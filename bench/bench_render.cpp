// Drawing the Title scene at 540 x 960 with SDL's software renderer (the slowest path the
// game has), one frame per iteration with the caches warm, as in play. Target: under 5 ms.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Fonts.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/Canvas.h"
#include "scenes/Scenes.h"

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

}  // namespace

BENCHMARK_MAIN();
