// Cold start: from the start of a fresh process to the first drawn frame of the scene after
// "Title", with the shipped settings (the shipped remote configuration file, the local service
// backends). Target: under 300 ms, in two cases:
//   - a data folder that has never seen the game (the next scene is "Map_Tutorial");
//   - a returning player: a save whose tutorialComplete is true, with some progress, diamonds
//     and boosts (the next scene is "MainMenu", which builds the whole mission map).
//
// Each iteration starts this program again as a child (`--child DATA_DIR`). The child plays
// the start-up as the window does, at 60 frames a second, drawing every frame with the
// software renderer at 540 x 960, and prints the monotonic clock at the end of the first frame
// of the next scene, the CPU time the child had used by then (every thread of it) and that
// scene's name; the parent takes the time from just before it spawned the child, and reports
// the CPU time as the counter "cpu_ms" (the mean over the starts). Target for the returning
// player's CPU: under 60 ms. The returning player's save is written once, by a child started with
// `--prepare DATA_DIR` that plays a first start, hears every sound of the game once (as a
// player who has played has) and quits as a returning player would have, and every measured
// start gets a fresh copy of that folder, after one start to the main menu on it (the player
// has seen the menu before, so what the game keeps in the data folder for the menu is there).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/render/Fonts.h"
#include "engine/render/Offscreen.h"
#include "engine/render/TextMeasure.h"
#include "persistence/GameSettings.h"
#include "balance/BoostConfigSO.h"
#include "audio/SoundBank.h"
#include "progression/records/PlayerDataSO.h"
#include "scenes/Scenes.h"
#include "startup/ServiceStartup.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int64_t Now() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

int64_t CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A player who has finished the tutorial and three missions, and owns diamonds and boosts.
void BecomeReturningPlayer() {
    PlayerDataSO& player = PlayerDataSO::Shared();
    player.tutorialComplete = true;
    player.lastLevel(3);
    player.diamonds(420);
    const auto& boosts = BoostConfigSO::Shared().boosts;
    for (size_t i = 0; i < boosts.size() && i < 3; ++i) player.boostInventory.push_back(boosts[i]);
}

// The start-up as the window plays it; prints the time of the next scene's first frame and
// its name. With prepare, it then turns the player into a returning one and quits (the quit
// saves), leaving the returning player's data folder.
int RunChild(const std::string& dataDir, bool prepare) {
    engine::Debug::SetEchoToStderr(false);
    engine::MainThread::BindToCurrentThread();
    engine::Application::persistentDataPath(dataDir);
    std::string error;
    if (!engine::render::Fonts::Init(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    engine::render::TextMeasure::Install();
    scenes::RegisterAll();
    engine::render::Offscreen target(540, 960);
    if (!target.ok()) {
        std::fprintf(stderr, "%s\n", target.error().c_str());
        return 2;
    }
    StartLocalServices();
    engine::SceneManager::LoadSceneImmediate("Title");
    engine::Engine::SendFocus(true);

    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto frameEnd = Clock::now();
    auto last = Clock::now();
    int64_t reached = 0, cpu = 0;
    for (int frame = 0; frame < 60 * 10 && !reached; ++frame) {
        const auto now = Clock::now();
        engine::Engine::Tick(std::min(0.1f, std::chrono::duration<float>(now - last).count()));
        last = now;
        target.Render();
        if (engine::SceneManager::GetActiveScene()->name() != "Title") reached = Now(), cpu = CpuNow();
        frameEnd += kFrame;
        std::this_thread::sleep_until(frameEnd);
    }
    std::printf("%lld %lld %s\n", static_cast<long long>(reached), static_cast<long long>(cpu),
                engine::SceneManager::GetActiveScene()->name().c_str());
    std::fflush(stdout);
    if (prepare) {
        BecomeReturningPlayer();
        for (const std::string& sound : SoundBank::Names()) SoundBank::Get(sound);
    }
    engine::Engine::SendQuit();
    engine::Engine::Shutdown();
    StopLocalServices();
    engine::render::Fonts::Shutdown();
    return reached ? 0 : 1;
}

// Spawns the child and returns the seconds from just before the spawn to its first frame of
// the next scene, or a negative number when it failed or opened another scene than `scene`;
// `cpuSeconds` is the child's CPU time by then.
double ColdStart(const std::string& self, const std::string& dataDir, const std::string& scene,
                 const char* mode = "--child", double* cpuSeconds = nullptr) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string child = mode;
    char* argv[] = {const_cast<char*>(self.c_str()), child.data(), const_cast<char*>(dataDir.c_str()), nullptr};
    const int64_t start = Now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    std::string text;
    char buf[64];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    const size_t space = text.find(' ');
    const size_t second = space == std::string::npos ? space : text.find(' ', space + 1);
    if (second == std::string::npos) return -1;
    if (cpuSeconds) *cpuSeconds = static_cast<double>(std::atoll(text.c_str() + space + 1)) / 1e9;
    std::string reached = text.substr(second + 1);
    while (!reached.empty() && (reached.back() == '\n' || reached.back() == '\r')) reached.pop_back();
    if (reached != scene) {
        std::fprintf(stderr, "opened %s instead of %s\n", reached.c_str(), scene.c_str());
        return -1;
    }
    return static_cast<double>(std::atoll(text.c_str()) - start) / 1e9;
}

void BM_ColdStartToNextScene(benchmark::State& state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto dataDir = std::filesystem::temp_directory_path() / ("realms-bench-startup-" + std::to_string(::getpid()));
    double cpuTotal = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);  // a first start every time
        double cpu = 0;
        const double seconds = ColdStart(self, dataDir.string(), "Map_Tutorial", "--child", &cpu);
        if (seconds < 0) {
            state.SkipWithError("the start-up did not reach the next scene");
            break;
        }
        state.SetIterationTime(seconds);
        cpuTotal += cpu;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal * 1000 / static_cast<double>(state.iterations()));
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_ColdStartToNextScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ColdStartReturningPlayerToMainMenu(benchmark::State& state) {
    namespace fs = std::filesystem;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string tag = std::to_string(::getpid());
    const fs::path saved = fs::temp_directory_path() / ("realms-bench-returning-" + tag);
    const fs::path dataDir = fs::temp_directory_path() / ("realms-bench-startup-" + tag);
    fs::remove_all(saved);
    // The first start, then one start to the menu: the player has seen the menu before.
    if (ColdStart(self, saved.string(), "Map_Tutorial", "--prepare") < 0 || ColdStart(self, saved.string(), "MainMenu") < 0) {
        state.SkipWithError("could not write the returning player's save");
        return;
    }
    double cpuTotal = 0;
    for (auto _ : state) {
        fs::remove_all(dataDir);  // the same save every time, as the player left it
        fs::copy(saved, dataDir, fs::copy_options::recursive);
        double cpu = 0;
        const double seconds = ColdStart(self, dataDir.string(), "MainMenu", "--child", &cpu);
        if (seconds < 0) {
            state.SkipWithError("the start-up did not reach MainMenu");
            break;
        }
        state.SetIterationTime(seconds);
        cpuTotal += cpu;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal * 1000 / static_cast<double>(state.iterations()));
    fs::remove_all(dataDir);
    fs::remove_all(saved);
}
BENCHMARK(BM_ColdStartReturningPlayerToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(argv[2], false);
    if (argc == 3 && std::strcmp(argv[1], "--prepare") == 0) return RunChild(argv[2], true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
