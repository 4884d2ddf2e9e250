// The cost of one year end (battles, two rivals acting, production, an event draw, feeding and
// the mission check) on the shipped 16-region map and on a generated 500-region map.
// Every 30 years the mission starts again, so the figures cover a mission's whole life.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "balance/BalanceAssets.h"
#include "balance/BalanceManager.h"
#include "campaign/AiController.h"
#include "campaign/EventManager.h"
#include "campaign/GameData.h"
#include "campaign/MapTemplate.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/RegionController.h"
#include "campaign/WarsController.h"
#include "campaign/events/Event_BadHarvest.h"
#include "campaign/events/Event_FireInTheCapital.h"
#include "campaign/events/Event_Plague.h"
#include "campaign/events/Event_Thief.h"
#include "campaign/events/Event_WanderingArtists.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "campaign/MapList.h"

namespace {

constexpr int kYearsPerMission = 30;

template <class T>
T* Make(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

// A mission on `map`: the player in the first third of the regions, rival 1 in the second,
// rival 2 in the last, the shipped rivals' settings, every region with its template's owner.
MapTemplate Split(MapTemplate map) {
    const size_t n = map.regions.size();
    for (size_t i = 0; i < n; ++i) map.regions[i].owner = static_cast<int32_t>(i * 3 / n);
    return map;
}

ProgressController* BuildScene(const MapTemplate& map) {
    engine::Engine::Shutdown();
    BalanceManager::ClearGameData();
    Mission mission;
    mission.yearsLimit = 1000000;
    mission.baseProduction = {12000, 150, 80, 600};
    mission.missions = {{MissionType::TakeOverContinent, 0}};
    mission.aiConfigsIndex = {1, 2};
    MissionListSO::Shared().mission = {mission};
    MapConfigSO::Shared().mapConfig = {{0, {}}};
    ActiveMissionData::levelId = 0;

    Make<BalanceManager>("BalanceManager");
    Make<MapList>("MapList")->maps = {map.Prefab()};
    auto* progress = Make<ProgressController>("ProgressController");
    Make<RegionController>("RegionController");
    Make<WarsController>("WarsController");
    Make<MissionController>("MissionController");
    Make<EventManager>("EventManager");
    Make<Event_BadHarvest>("Event_BadHarvest");
    Make<Event_FireInTheCapital>("Event_FireInTheCapital");
    Make<Event_Plague>("Event_Plague");
    Make<Event_Thief>("Event_Thief");
    Make<Event_WanderingArtists>("Event_WanderingArtists");
    for (int id = 1; id <= 2; ++id) {
        auto* ai = engine::GameObject::Create("AiController_" + std::to_string(id))->AddComponent<AiController>();
        ai->controllerId = id;
    }
    BalanceManager::UpdateConfigInvoke();
    engine::Engine::Tick(0.02f);  // the regions register
    return progress;
}

void RunYears(benchmark::State& state, const MapTemplate& map) {
    engine::Debug::SetEchoToStderr(false);
    BalanceAssets::ReloadShipped();
    engine::Random::InitState(7);
    ProgressController* progress = BuildScene(map);
    int year = 0;
    size_t peakArmies = 0;
    for (auto _ : state) {
        progress->EndYear();
        state.PauseTiming();
        engine::Engine::Tick(0.02f);  // the fallen armies go
        size_t armies = 0;  // how busy the rivals are
        for (int id = 1; id <= 2; ++id)
            if (AiController* ai = RegionController::GetAiController(id)) armies += ai->armies.size();
        peakArmies = std::max(peakArmies, armies);
        if (++year % kYearsPerMission == 0) progress = BuildScene(map);
        state.ResumeTiming();
    }
    state.counters["regions"] = static_cast<double>(map.regions.size());
    state.counters["peakRivalArmies"] = static_cast<double>(peakArmies);
    engine::Engine::Shutdown();
}

// The largest shipped map, the one of the last missions.
void BM_EndYear_ShippedLargest(benchmark::State& state) {
    static const MapTemplate map = [] {
        std::vector<MapTemplate> maps = MapTemplate::LoadShipped();
        return Split(*std::max_element(maps.begin(), maps.end(), [](const MapTemplate& a, const MapTemplate& b) {
            return a.regions.size() < b.regions.size();
        }));
    }();
    RunYears(state, map);
}
BENCHMARK(BM_EndYear_ShippedLargest)->Unit(benchmark::kMicrosecond);

void BM_EndYear_Generated500(benchmark::State& state) {
    static const MapTemplate map = Split(MapTemplate::Generate(25, 20, 99));
    RunYears(state, map);
}
BENCHMARK(BM_EndYear_Generated500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
