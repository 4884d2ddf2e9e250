// The synthetic heavy screen of HeavyScreen.h at 540 x 960 on SDL's software renderer, one
// frame (engine tick and draw) per iteration with the caches warm. Targets: a still frame
// under 2.5 ms, a scrolling list under 3 ms, a popup opening under 4 ms, and a list of
// 3,000 rows under 40 MB of text textures with frames under 3 ms. BM_TextLayout wraps one
// paragraph with the real font's widths, uncached, as a label does when its text changes.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/HeavyScreen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/Fonts.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kFrame = 1.0f / 60;

bool Ready(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    std::string error;
    if (!engine::render::Fonts::Init(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    engine::render::TextMeasure::Install();
    engine::ui::Canvas::SetScreenSize(540, 960);
    return true;
}

void Report(benchmark::State& state, engine::render::Offscreen& target) {
    const auto& st = target.renderer().stats();
    state.counters["graphics"] = static_cast<double>(st.graphicsDrawn);
    state.counters["textMB"] = static_cast<double>(st.textBytes) / (1024.0 * 1024.0);
}

void Frame(engine::render::Offscreen& target) {
    engine::Engine::Tick(kFrame);
    target.Render();
    benchmark::ClobberMemory();
}

void BM_HeavyScreenStill(benchmark::State& state) {
    if (!Ready(state)) return;
    bench::BuildHeavyScreen();
    engine::render::Offscreen target(540, 960);
    for (int i = 0; i < 3; ++i) Frame(target);
    for (auto _ : state) Frame(target);
    Report(state, target);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_HeavyScreenStill)->Unit(benchmark::kMillisecond);

// The list moves every frame by 40 canvas units (a brisk swipe, 2,400 units a second), back
// and forth over its whole length.
void BM_HeavyScreenScrolling(benchmark::State& state) {
    if (!Ready(state)) return;
    const int rows = static_cast<int>(state.range(0));
    const auto s = bench::BuildHeavyScreen(rows);
    engine::render::Offscreen target(540, 960);
    Frame(target);
    float t = 1, step = -40.0f / (88.0f * static_cast<float>(rows) - 560.0f);
    for (auto _ : state) {
        t += step;
        if (t <= 0 || t >= 1) step = -step;
        s.list->verticalNormalizedPosition(t);
        Frame(target);
    }
    Report(state, target);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_HeavyScreenScrolling)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);

// A popup opening: each frame it grows from 0.92 to full size and fades in over 150 ms,
// then starts again.
void BM_HeavyScreenPopupOpening(benchmark::State& state) {
    if (!Ready(state)) return;
    const auto s = bench::BuildHeavyScreen();
    engine::render::Offscreen target(540, 960);
    s.popup->SetActive(true);
    Frame(target);
    int frame = 0;
    for (auto _ : state) {
        const float k = static_cast<float>(frame++ % 9) / 8;  // 150 ms at 60 frames a second
        s.popupGroup->alpha = k;
        const float scale = 0.92f + 0.08f * k;
        s.popupRect->scale = {scale, scale};
        Frame(target);
    }
    Report(state, target);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_HeavyScreenPopupOpening)->Unit(benchmark::kMillisecond);

// A mission briefing's paragraph in English, then in Russian, with a coloured and a bold run,
// wrapped at a phone's label width: every call measures and breaks it anew.
void BM_TextLayout(benchmark::State& state) {
    if (!Ready(state)) return;
    const std::string english =
        "Hold the <color=#E0B040>north-east</color> passes until the <b>third year</b>: the rivals march "
        "from the river towns, and every region you lose costs 10 % of the harvest. ";
    const std::string russian =
        "Удержите <color=#E0B040>северо-восточные</color> перевалы до <b>третьего года</b>: соперники "
        "идут из речных городов, и каждая потерянная область стоит 10 % урожая. ";
    const std::string text = state.range(0) == 0 ? english : russian;
    const auto runs = engine::ui::Text::ParseRichText(text + text + text, {1, 1, 1, 1}, false);
    size_t lines = 0;
    for (auto _ : state) {
        const auto laid = engine::ui::Text::Layout(runs, 36, 480);
        lines = laid.size();
        benchmark::DoNotOptimize(laid.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_TextLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
