// The campaign screen ("GameMap") on the largest shipped map, every panel closed, at 540 x 960
// with SDL's software renderer, caches warm, as in play:
//   BM_GameMapFrame: one whole frame (the game's tick and the drawing). Target: under 4 ms.
//   BM_GameMapStillLogic: the tick alone while nothing changes (no drawing). Target: under
//   100 microseconds. Its "moving" counter is the share of still frames that would be drawn
//   again; 0 lets the window rest.
//   BM_LargestMapAt1080x2340/fitted, /zoomed (2x) and /panning (the map moved every frame, as
//   under a finger): one whole frame of the same map on the tall phone. Target: under 4 ms.
//   /recoloured (fitted, one region's tint changing every frame, as while it changes hands):
//   that region's part of the map's cached land drawn again every frame, its neighbours'
//   ground and glyphs there with it. Its "patched" counter is 1 when the last frame drew only
//   that part of the cached land.
//   BM_LargestMapLayout: working out where the largest map's names, tokens and castles stand
//   (done once per map when it is first shown). Its "crossings"
//   counter is the march arrows that still run across a name.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "bench/Support.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/MapTemplate.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/Engine.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ZoomView.h"
#include "scenes/MapGround.h"
#include "scenes/MapLayout.h"
#include "scenes/kit/Theme.h"

namespace {

// Opens the mission and plays until the map has settled (colours eased, counters caught up).
bool OpenLargestMap(benchmark::State& state) {
    if (!bench::Ready(state, bench::Art::Loaded)) return false;
    bench::StartGame();
    ActiveMissionData::levelId = bench::LargestMapMission();
    bench::LoadScene("GameMap");
    bench::Ticks(20 * 60);
    state.counters["mission"] = ActiveMissionData::levelId;
    return true;
}

void BM_GameMapFrame(benchmark::State& state) {
    if (!OpenLargestMap(state)) return;
    engine::render::Offscreen target(540, 960);
    if (!bench::Warm(state, target)) return;
    for (auto _ : state) bench::Frame(target);
    state.counters["graphics"] = static_cast<double>(target.renderer().stats().graphicsDrawn);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_GameMapFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GameMapStillLogic(benchmark::State& state) {
    if (!OpenLargestMap(state)) return;
    for (auto _ : state) {
        engine::Engine::Tick(bench::kFrame);
        benchmark::ClobberMemory();
    }
    // Whether the still screen asks to be drawn again (the window rests when it does not):
    // the share of frames with a frame request, a changed picture or work due.
    int64_t frames = 0, moving = 0;
    uint64_t last = engine::render::DrawSignature();
    for (int i = 0; i < 120; ++i, ++frames) {
        engine::Engine::Tick(bench::kFrame);
        moving += bench::WouldDraw(last);
    }
    state.counters["moving"] = static_cast<double>(moving) / static_cast<double>(frames);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_GameMapStillLogic)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

enum class View { Fitted = 0, Zoomed = 1, Panning = 2, Recoloured = 3 };

void BM_LargestMapAt1080x2340(benchmark::State& state) {
    const auto view = static_cast<View>(state.range(0));
    if (!OpenLargestMap(state)) return;
    engine::ui::Canvas::SetScreenSize(1080, 2340);
    engine::render::Offscreen target(1080, 2340);
    bench::Ticks(2);
    engine::GameObject* frame = engine::GameObject::Find("MapFrame");
    auto* zoom = frame ? frame->GetComponent<engine::ui::ZoomView>() : nullptr;
    if (!zoom) {
        state.SkipWithError("no zoom view on the map");
        return;
    }
    const engine::Rect r = engine::ui::RectTransform::Of(frame)->WorldRect();
    const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    if (view == View::Zoomed || view == View::Panning) zoom->ZoomAbout(centre, 2);
    engine::ui::Image* tint = nullptr;
    if (auto* regions = RegionController::controller; regions && !regions->regions.empty())
        if (Region* r = regions->regions.front().get()) tint = r->image.get();
    if (!bench::Warm(state, target)) return;
    int64_t i = 0;
    for (auto _ : state) {
        // Back and forth across the map, 12 canvas units a frame, as a steady drag.
        if (view == View::Panning) {
            zoom->Pan({(i / 40) % 2 == 0 ? 12.0f : -12.0f, (i / 25) % 2 == 0 ? 6.0f : -6.0f});
            ++i;
        }
        // The region's colour as the campaign eases it (its own image draws nothing; the
        // painted land over it takes the colour).
        if (view == View::Recoloured && tint) tint->color.r = (++i % 2) ? 0.3f : 0.7f;
        bench::Frame(target);
    }
    state.counters["graphics"] = static_cast<double>(target.renderer().stats().graphicsDrawn);
    state.counters["patched"] = static_cast<double>(target.renderer().stats().layersPatched);
    state.counters["zoom"] = zoom->zoom();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_LargestMapAt1080x2340)
    ->ArgName("view")
    ->Arg(static_cast<int>(View::Fitted))
    ->Arg(static_cast<int>(View::Zoomed))
    ->Arg(static_cast<int>(View::Panning))
    ->Arg(static_cast<int>(View::Recoloured))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LargestMapLayout(benchmark::State& state) {
    if (!bench::Ready(state, bench::Art::Without)) return;
    const std::vector<MapTemplate> maps = MapTemplate::LoadShipped();
    const MapTemplate* largest = nullptr;
    for (const MapTemplate& m : maps)
        if (!largest || m.regions.size() > largest->regions.size()) largest = &m;
    if (!largest) {
        state.SkipWithError("no shipped map");
        return;
    }
    // The names measured as the map measures them: the clear face, bold, on one line.
    const auto width = [](const std::string& name, int size) {
        engine::ui::Text probe;
        probe.text = name;
        probe.fontSize = size;
        probe.font = scenes::kit::Theme::sansFace;
        probe.bold = true;
        probe.wrap = false;
        return probe.PreferredSize().x;
    };
    std::map<int32_t, scenes::RegionLayout> layout;
    for (auto _ : state) {
        layout = scenes::LayOut(*largest, width);
        benchmark::DoNotOptimize(layout);
    }
    state.counters["regions"] = static_cast<double>(largest->regions.size());
    state.counters["crossings"] = static_cast<double>(scenes::ArrowCrossings(*largest, layout).size());
}
BENCHMARK(BM_LargestMapLayout)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
