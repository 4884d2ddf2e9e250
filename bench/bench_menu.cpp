// A frame of "MainMenu" while the mission map scrolls, as the window plays it: the tick (the
// scroll view moves its content, the map's markers and roads move with it) and the drawing
// with SDL's software renderer at 540 x 960, the slowest path the game has. Target: under 4 ms.
//
// The map is moved the way a drag moves it, a steady 24 rp a frame, up and down the whole
// chain of segments, so every frame draws a new part of the road.

#include <benchmark/benchmark.h>

#include "bench/Support.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace {

void BM_ScrollingFrameMainMenu540x960(benchmark::State& state) {
    if (!bench::Ready(state, bench::Art::Without)) return;
    bench::StartGame();
    bench::LoadScene("MainMenu");
    bench::Ticks(10);  // the map built and opened on the frontier

    engine::GameObject* map = engine::GameObject::Find("Map");
    auto* scroll = map ? map->GetComponent<engine::ui::ScrollView>() : nullptr;
    if (!scroll || !scroll->content) {
        state.SkipWithError("MainMenu has no scrolling map");
        return;
    }
    const float content = engine::ui::RectTransform::Of(scroll->content->gameObject())->LocalRect().height;
    const float travel = content - scroll->ViewRect().height;
    if (travel <= 0) {
        state.SkipWithError("the map does not scroll");
        return;
    }
    engine::render::Offscreen target(540, 960);
    if (!bench::Warm(state, target)) return;

    const float step = 24 / travel;
    float position = scroll->verticalNormalizedPosition();
    float direction = -1;
    for (auto _ : state) {
        position += direction * step;
        if (position <= 0 || position >= 1) {
            position = position <= 0 ? 0 : 1;
            direction = -direction;
        }
        scroll->verticalNormalizedPosition(position);
        bench::Frame(target);
    }
    state.counters["graphics"] = static_cast<double>(target.renderer().stats().graphicsDrawn);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ScrollingFrameMainMenu540x960)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
