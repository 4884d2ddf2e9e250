// Every screen of the game at the three phone shapes, with SDL's software renderer, three
// frames each (the tick and the drawing, as the window plays them):
//   First:  the first frame the screen is drawn, on a renderer that has not drawn it before:
//           every panel painted, every text and picture made into a texture.
//   Still:  a frame of the open screen while nothing moves, every cache warm.
//   Moving: a frame while something moves: the screen's list scrolls 24 rp a frame back and
//           forth over its length, or, on a screen without a list, its main panel sways.
// Budgets at 1080 x 2340: a first frame under 12 ms, a moving frame under 4 ms; at
// 1536 x 2048 the same plus a quarter. `bash scripts/bench.sh` prints the figures as one
// table (the minimum of the repetitions).
//
// Names are Screen/<screen>/<W>x<H>/<First|Still|Moving>.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "bench/Support.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "persistence/GameSettings.h"
#include "progression/screens/ChestList.h"
#include "progression/records/PlayerDataSO.h"
#include "progression/records/UtcClock.h"
#include "scenes/between/Between.h"
#include "scenes/console/ConsolePrefab.h"
#include "scenes/kit/Kit.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FakeAnalytics.h"
#include "tools/console/DebugBase.h"
#include "tools/console/DebugLogger.h"
#include "tools/console/LogController.h"
#include "ui/menu/MapMissionInfo.h"
#include "ui/menu/MenuScreenManager.h"
#include "ui/campaign_screen/ShowYearRezult.h"

namespace {

using engine::GameObject;

// What an open screen offers to move: a list to scroll, else a panel to sway.
struct Opened {
    engine::ui::ScrollView* list = nullptr;
    GameObject* panel = nullptr;
};

struct ScreenCase {
    const char* name;
    bench::Art art;
    // Builds the screen at the canvas size already set and plays it until it has settled;
    // an empty result with `error` set when it cannot be opened.
    std::function<Opened(std::string& error)> open;
    // Undoes what open set up beyond the engine's objects.
    std::function<void()> close = [] {};
};

// The first scroll view under `root` that is active.
engine::ui::ScrollView* ListIn(GameObject* root) {
    return root ? root->GetComponentInChildren<engine::ui::ScrollView>() : nullptr;
}

Opened OpenMenu(std::string& error) {
    bench::StartGame();
    PlayerDataSO::Shared().tutorialComplete = true;
    bench::LoadScene("MainMenu");
    bench::Ticks(10);  // the map built and opened on the frontier
    Opened o;
    if (GameObject* map = GameObject::Find("Map")) o.list = map->GetComponent<engine::ui::ScrollView>();
    if (!o.list) error = "MainMenu has no scrolling map";
    return o;
}

// One of the menu's overlay screens, opened as its tab opens it, its panels eased in.
Opened OpenOverlay(std::string& error, void (MenuScreenManager::*show)(),
                   engine::Ref<GameObject> MenuScreenManager::*screen) {
    if (OpenMenu(error).list == nullptr) return {};
    MenuScreenManager* screens = MenuScreenManager::instance;
    if (!screens) {
        error = "MainMenu has no screen manager";
        return {};
    }
    (screens->*show)();
    bench::Ticks(60);
    GameObject* root = (screens->*screen).get();
    Opened o;
    o.list = ListIn(root);
    o.panel = root;
    return o;
}

Opened OpenCampaign(std::string& error) {
    bench::StartGame();
    ActiveMissionData::levelId = bench::LargestMapMission();
    bench::LoadScene("GameMap");
    bench::Ticks(20 * 60);  // colours eased, counters caught up
    Opened o;
    o.panel = GameObject::Find("Map");
    if (!o.panel) error = "GameMap has no map";
    return o;
}

// The console's log list holding 3,000 lines over an empty main menu.
Opened OpenConsole(std::string& error) {
    if (!std::getenv("REALMS_ASSETS")) ::setenv("REALMS_ASSETS", REALMS_SOURCE_ASSETS, 1);
    const auto data = std::filesystem::temp_directory_path() / "realms-bench-screens";
    std::filesystem::create_directories(data);
    engine::Application::persistentDataPath(data.string());
    GameSettings::Reload();
    Quarn::Utils::Components::Debug::DebugBase::keep = true;
    engine::SceneManager::Register("MainMenu", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneImmediate("MainMenu");
    GameObject* root = scenes::console::EnsureDebugTools();
    auto* log = root->GetComponent<LogController>();
    root->FindChild("Console")->SetActive(true);
    for (int i = 0; i < 3000; ++i) {
        const auto type = i % 7 == 0 ? engine::LogType::Warning : i % 11 == 0 ? engine::LogType::Error : engine::LogType::Log;
        log->HandleLog("[Bench] line " + std::to_string(i) + " of the running mission", "at Bench.Fill ()", type);
    }
    bench::Ticks(2);
    Opened o;
    if (GameObject* list = root->FindChild("Console/Safe/Panels/Panel_Log/List")) o.list = list->GetComponent<engine::ui::ScrollView>();
    if (!o.list) error = "the console has no log list";
    return o;
}

void CloseConsole() {
    engine::SceneManager::ClearRegistry();
    Quarn::Utils::Components::Debug::DebugLogger::ResetForTests();
    std::filesystem::remove_all(engine::Application::persistentDataPath());
    engine::Application::persistentDataPath("");
}

const std::vector<ScreenCase>& Cases() {
    static const std::vector<ScreenCase> cases = {
        {"title", bench::Art::Loaded,
         [](std::string& error) {
             bench::StartGame();
             engine::SceneManager::LoadSceneImmediate("Title");
             // The title stays up: the step that would open the next scene is taken away.
             if (GameObject* next = GameObject::Find("LoadMainMenu")) GameObject::DestroyImmediate(next);
             bench::Ticks(10);
             Opened o;
             o.panel = GameObject::Find("Landscape");
             if (!o.panel) error = "Title has no landscape";
             return o;
         }},
        {"mission map", bench::Art::Loaded, OpenMenu},
        {"briefing", bench::Art::Loaded,
         [](std::string& error) {
             if (OpenMenu(error).list == nullptr) return Opened{};
             if (!MapMissionInfo::instance) {
                 error = "MainMenu has no briefing";
                 return Opened{};
             }
             MapMissionInfo::instance->ShowCanvas(0);
             bench::Ticks(60);
             Opened o;
             o.panel = MapMissionInfo::instance->Canvas.get();
             return o;
         }},
        {"campaign", bench::Art::Loaded, OpenCampaign},
        {"year result", bench::Art::Loaded,
         [](std::string& error) {
             if (!OpenCampaign(error).panel) return Opened{};
             if (!ShowYearRezult::instance) {
                 error = "GameMap has no year result";
                 return Opened{};
             }
             ShowYearRezult::instance->ShowEventData(-1);
             ShowYearRezult::instance->ShowRezult(120, -35, 18, 42, -260);
             bench::Ticks(60);
             Opened o;
             o.panel = ShowYearRezult::instance->menu.get();
             return o;
         }},
        {"card screen", bench::Art::Loaded,
         [](std::string& error) { return OpenOverlay(error, &MenuScreenManager::ShowArmies, &MenuScreenManager::armiesScreen); }},
        {"chest list", bench::Art::Loaded,
         [](std::string& error) {
             services::Analytics::Emplace<services::FakeAnalytics>();
             PlayerDataSO& p = PlayerDataSO::Shared();
             p = PlayerDataSO{};
             GameObject* content = scenes::kit::Screen(nullptr, "Menu");
             scenes::between::BuildChestList(content);
             ChestData unlocking{ChestType::STEEL, {}};
             unlocking.openTime(progression::UtcClock::Now() + std::chrono::seconds{2 * 3600});
             p.userChestData = {{ChestType::IRON, {}}, unlocking, {ChestType::CRYSTAL, {}}};
             ChestList::instance->UpdateUI();
             bench::Ticks(30);
             Opened o;
             o.panel = ChestList::instance ? ChestList::instance->gameObject() : nullptr;
             if (!o.panel) error = "no chest list";
             return o;
         }},
        {"store", bench::Art::Loaded,
         [](std::string& error) { return OpenOverlay(error, &MenuScreenManager::ShowStore, &MenuScreenManager::storeScreen); }},
        {"boost store", bench::Art::Loaded,
         [](std::string& error) { return OpenOverlay(error, &MenuScreenManager::ShowBoost, &MenuScreenManager::boostScreen); }},
        {"console", bench::Art::Without, OpenConsole, CloseConsole},
    };
    return cases;
}

enum class Kind { First, Still, Moving };

// Moves what the screen offers, one frame's worth: the list 24 rp along its length, bouncing
// at the ends, or the panel swaying 24 rp either side of where it stands.
class Mover {
public:
    explicit Mover(const Opened& o) : opened_(o) {
        if (o.list && o.list->content) {
            const float content = engine::ui::RectTransform::Of(o.list->content->gameObject())->LocalRect().height;
            const float travel = content - o.list->ViewRect().height;
            if (travel > 0) step_ = 24 / travel, position_ = o.list->verticalNormalizedPosition();
        }
        if (o.panel) {
            panelRect_ = engine::ui::RectTransform::Of(o.panel);
            home_ = panelRect_ ? panelRect_->anchoredPosition : o.panel->localPosition;
        }
    }
    bool ok() const { return step_ > 0 || opened_.panel; }
    void Step() {
        if (step_ > 0) {
            position_ += direction_ * step_;
            if (position_ <= 0 || position_ >= 1) {
                position_ = position_ <= 0 ? 0 : 1;
                direction_ = -direction_;
            }
            opened_.list->verticalNormalizedPosition(position_);
            return;
        }
        phase_ += 1;
        // An interface panel is placed by its rect; the object's own position moves nothing.
        const engine::Vec2 at{home_.x + 24 * std::sin(phase_ * 0.1f), home_.y};
        if (panelRect_) panelRect_->anchoredPosition = at;
        else opened_.panel->localPosition = at;
    }

private:
    Opened opened_;
    float step_ = 0, position_ = 0, direction_ = -1, phase_ = 0;
    engine::Vec2 home_{};
    engine::ui::RectTransform* panelRect_ = nullptr;
};

void RunScreen(benchmark::State& state, const ScreenCase& screen, engine::Vec2Int shape, Kind kind) {
    std::string error;
    if (!bench::StartDrawing(error, screen.art)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::ui::Canvas::SetScreenSize(shape.x, shape.y);
    const Opened opened = screen.open(error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
    } else if (kind == Kind::First) {
        for (auto _ : state) {
            state.PauseTiming();
            auto target = std::make_unique<engine::render::Offscreen>(shape.x, shape.y);
            if (!target->ok()) {
                state.SkipWithError(target->error().c_str());
                break;
            }
            state.ResumeTiming();
            bench::Frame(*target);
            state.PauseTiming();
            target.reset();
            state.ResumeTiming();
        }
    } else {
        engine::render::Offscreen target(shape.x, shape.y);
        Mover mover(opened);
        if (kind == Kind::Moving && !mover.ok()) {
            state.SkipWithError("nothing on this screen to move");
        } else if (bench::Warm(state, target)) {
            for (int i = 0; i < 3; ++i) bench::Frame(target);  // every cache warm
            for (auto _ : state) {
                if (kind == Kind::Moving) mover.Step();
                bench::Frame(target);
            }
        }
    }
    engine::Engine::Shutdown();
    screen.close();
}

const char* KindName(Kind k) { return k == Kind::First ? "First" : k == Kind::Still ? "Still" : "Moving"; }

double Min(const std::vector<double>& v) {
    double m = v.empty() ? 0 : v[0];
    for (double x : v) m = std::min(m, x);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    for (const ScreenCase& screen : Cases())
        for (engine::Vec2Int shape : bench::kPhoneShapes)
            for (Kind kind : {Kind::First, Kind::Still, Kind::Moving}) {
                const std::string name = std::string("Screen/") + screen.name + "/" + bench::ShapeName(shape) + "/" + KindName(kind);
                benchmark::RegisterBenchmark(name.c_str(), [&screen, shape, kind](benchmark::State& state) {
                    RunScreen(state, screen, shape, kind);
                })
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(kind == Kind::First ? 0.3 : 0.2)
                    ->Repetitions(3)
                    ->ComputeStatistics("min", Min)
                    ->ReportAggregatesOnly(true);
            }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
