// The developer console at 540 x 960 on SDL's software renderer, one frame (engine tick and
// draw) per iteration with the caches warm: its log list holding 3,000 lines, collapsed or
// not, scrolled every frame; and the console open while the game logs a line every frame,
// which the list and the on-screen log both take in.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/Support.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/ScrollView.h"
#include "persistence/GameSettings.h"
#include "scenes/console/ConsolePrefab.h"
#include "tools/console/DebugBase.h"
#include "tools/console/DebugLogger.h"
#include "tools/console/LogController.h"

namespace {

constexpr int kLines = 3000;

struct Console {
    engine::GameObject* root = nullptr;
    LogController* log = nullptr;
    engine::ui::ScrollView* list = nullptr;
};

// The console open on its log list over an empty main menu, the on-screen log kept and shown.
bool Open(benchmark::State& state, Console& c) {
    if (!bench::Ready(state, bench::Art::Without)) return false;
    if (!std::getenv("REALMS_ASSETS")) ::setenv("REALMS_ASSETS", REALMS_SOURCE_ASSETS, 1);
    const auto data = std::filesystem::temp_directory_path() / "realms-bench-console";
    std::filesystem::create_directories(data);
    engine::Application::persistentDataPath(data.string());
    GameSettings::Reload();
    Quarn::Utils::Components::Debug::DebugBase::keep = true;
    engine::SceneManager::Register("MainMenu", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneImmediate("MainMenu");
    c.root = scenes::console::EnsureDebugTools();
    c.log = c.root->GetComponent<LogController>();
    c.list = c.root->FindChild("Console/Safe/Panels/Panel_Log/List")->GetComponent<engine::ui::ScrollView>();
    c.root->FindChild("Console")->SetActive(true);
    return true;
}

void Close() {
    engine::Engine::Shutdown();
    engine::SceneManager::ClearRegistry();
    Quarn::Utils::Components::Debug::DebugLogger::ResetForTests();
    std::filesystem::remove_all(engine::Application::persistentDataPath());
}

// 3,000 lines of the three kinds; one in three repeats an earlier line, so collapsing them
// leaves about 2,000 rows.
void Fill(LogController* log) {
    for (int i = 0; i < kLines; ++i) {
        const int n = i % 3 == 2 ? i - 1 : i;
        const auto type = n % 7 == 0 ? engine::LogType::Warning : n % 11 == 0 ? engine::LogType::Error
                                                                                : engine::LogType::Log;
        log->HandleLog("[Bench] line " + std::to_string(n) + " of the running mission", "at Bench.Fill ()", type);
    }
}

// Arg 0: every line a row; arg 1: collapsed. The list moves 40 canvas units a frame, back and
// forth over its whole length.
void BM_ConsoleLogScrolling(benchmark::State& state) {
    Console c;
    if (!Open(state, c)) return;
    engine::render::Offscreen target(540, 960);
    Fill(c.log);
    if (state.range(0) != 0) c.log->ColapseClick();
    bench::Frame(target);
    const float length = c.log->rowHeight * static_cast<float>(c.log->slots.size());
    float t = 1, step = -40.0f / length;
    for (auto _ : state) {
        t += step;
        if (t <= 0 || t >= 1) step = -step;
        c.list->verticalNormalizedPosition(t);
        bench::Frame(target);
    }
    state.counters["rows"] = static_cast<double>(c.log->slots.size());
    Close();
}
BENCHMARK(BM_ConsoleLogScrolling)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A new line every frame through the engine's log, as the game writes it: the open list adds
// its row and counters, the on-screen log its line.
void BM_ConsoleReceivingLines(benchmark::State& state) {
    Console c;
    if (!Open(state, c)) return;
    engine::render::Offscreen target(540, 960);
    Fill(c.log);
    bench::Frame(target);
    int i = 0;
    for (auto _ : state) {
        engine::Debug::Log("[Bench] arriving line " + std::to_string(i++));
        bench::Frame(target);
    }
    state.counters["rows"] = static_cast<double>(c.log->slots.size());
    Close();
}
BENCHMARK(BM_ConsoleReceivingLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
