// The game's resident memory at the three phone shapes, drawn every frame with SDL's software
// renderer as the window draws it (into a surface of the shape; no display is needed). Each
// shape plays in a process of its own, forked from this one before anything is drawn: the
// main menu and its screens (the mission map, the card screen, the stores, the briefing), then
// the campaign screen on the largest map for five minutes of game time, the map swaying for the
// first ten seconds of every minute.
// Counters: peakMB, the most the process ever held resident; endMB, what it holds at the end.
// Budget: under 130 MB.
//
// Names are Memory/<W>x<H>/Play.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "bench/Support.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/records/PlayerDataSO.h"
#include "ui/menu/MapMissionInfo.h"
#include "ui/menu/MenuScreenManager.h"

namespace {

constexpr int kCampaignSeconds = 300;

// A figure of /proc/self/status in MB ("VmHWM", "VmRSS"), 0 when it cannot be read.
double StatusMB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') return std::stod(line.substr(n + 1)) / 1024;
    return 0;
}

void Frames(engine::render::Offscreen& target, int frames) {
    for (int i = 0; i < frames; ++i) bench::Frame(target);
}

// The play of one shape, in the forked process; false when a screen did not open.
bool Play(engine::Vec2Int shape) {
    std::string error;
    if (!bench::StartDrawing(error, bench::Art::Loaded)) return false;
    engine::ui::Canvas::SetScreenSize(shape.x, shape.y);
    engine::render::Offscreen target(shape.x, shape.y);
    if (!target.ok()) return false;
    bench::StartGame();
    PlayerDataSO::Shared().tutorialComplete = true;
    bench::LoadScene("MainMenu");
    Frames(target, 60);
    MenuScreenManager* screens = MenuScreenManager::instance;
    if (!screens || !MapMissionInfo::instance) return false;
    for (int round = 0; round < 3; ++round) {
        for (void (MenuScreenManager::*show)() :
             {&MenuScreenManager::ShowArmies, &MenuScreenManager::ShowStore, &MenuScreenManager::ShowBoost}) {
            (screens->*show)();
            Frames(target, 60);
        }
        MapMissionInfo::instance->ShowCanvas(0);
        Frames(target, 60);
    }
    ActiveMissionData::levelId = bench::LargestMapMission();
    bench::LoadScene("GameMap");
    engine::GameObject* map = engine::GameObject::Find("Map");
    engine::ui::RectTransform* rect = map ? engine::ui::RectTransform::Of(map) : nullptr;
    if (!rect) return false;
    const engine::Vec2 home = rect->anchoredPosition;
    for (int frame = 0; frame < kCampaignSeconds * 60; ++frame) {
        // The first ten seconds of every minute the map sways; the rest of the minute it stands.
        if (frame / 60 % 60 < 10) rect->anchoredPosition = {home.x + 24 * std::sin(frame * 0.1f), home.y};
        else rect->anchoredPosition = home;
        bench::Frame(target);
    }
    return true;
}

void BM_Memory(benchmark::State& state, engine::Vec2Int shape) {
    for (auto _ : state) {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            double figures[2] = {0, 0};
            if (Play(shape)) figures[0] = StatusMB("VmHWM"), figures[1] = StatusMB("VmRSS");
            (void)!::write(pipe[1], figures, sizeof figures);
            ::_exit(0);
        }
        ::close(pipe[1]);
        double figures[2] = {0, 0};
        const bool read = child > 0 && ::read(pipe[0], figures, sizeof figures) == sizeof figures;
        ::close(pipe[0]);
        if (child > 0) ::waitpid(child, nullptr, 0);
        if (!read || figures[0] <= 0) {
            state.SkipWithError("the play did not run to its end");
            return;
        }
        state.counters["peakMB"] = figures[0];
        state.counters["endMB"] = figures[1];
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (engine::Vec2Int shape : bench::kPhoneShapes) {
        const std::string name = "Memory/" + bench::ShapeName(shape) + "/Play";
        benchmark::RegisterBenchmark(name.c_str(), [shape](benchmark::State& state) { BM_Memory(state, shape); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
