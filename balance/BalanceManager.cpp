/*
 * Answers balance questions for the mission in play by following positions: the level picks a
 * mission, and the mission picks its map and its rivals' settings. Lookups go through Current,
 * which prefers the assets of the living component and falls back to the shared ones, so they also
 * work with no component awake. A position outside its list gives null, -1 or a default record,
 * never an exception. The rest clears the campaign's data and announces a new configuration.
 */
#include "balance/BalanceManager.h"

#include <string>

#include "campaign/ActiveMissionData.h"
#include "campaign/GameData.h"
#include "campaign/Journal.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

// Not owned: Awake sets it, and OnDestroy or the static reset clears it.
BalanceManager* BalanceManager::instance = nullptr;
engine::Event<> BalanceManager::E_UpdateConfig;
engine::Event<> BalanceManager::E_BoostActivation;
// Clearing the events drops the subscribers of the previous run, which would otherwise still be
// called.
static const engine::StaticReset resetStatics("BalanceManager", [] {
    BalanceManager::instance = nullptr;
    BalanceManager::E_UpdateConfig.Clear();
    BalanceManager::E_BoostActivation.Clear();
});

namespace {

struct Assets {
    const MissionListSO* missions;
    const AiConfigSO* ai;
    const MapConfigSO* maps;
    const EventsConfigSO* events;
    const UpgradeConfigSO* upgrades;
};

// Asked anew at each lookup, so answers follow the instance as it comes and goes. A living
// instance must have all five pointers set, as they are used without a null test.
Assets Current() {
    if (const BalanceManager* m = BalanceManager::instance) {
        return {m->MissionList, m->AiConfig, m->MapConfig, m->EventConfig, m->UpgradeConfig};
    }
    return {&MissionListSO::Shared(), &AiConfigSO::Shared(), &MapConfigSO::Shared(), &EventsConfigSO::Shared(),
            &UpgradeConfigSO::Shared()};
}

// In a list of 3, 0 to 2 pass while -1 and 3 fail; an empty list passes nothing.
template <class List>
bool Inside(const List& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// Takes two steps, each of which can fail: level 2 reads mission[2], and if its mapConfigId is 5
// the result is maps[5].
const MapConfig* CurrentMap() {
    const Mission* mission = BalanceManager::GetMissionConfig();
    if (mission == nullptr) return nullptr;
    const auto& maps = Current().maps->mapConfig;
    return Inside(maps, mission->mapConfigId) ? &maps[static_cast<size_t>(mission->mapConfigId)] : nullptr;
}

}  // namespace

// The pointer leads into the asset's list and holds only until that list is replaced.
const Mission* BalanceManager::GetMissionConfig() {
    const auto& list = Current().missions->mission;
    const int32_t level = ActiveMissionData::levelId;
    return Inside(list, level) ? &list[static_cast<size_t>(level)] : nullptr;
}

// Null means no mission or no map, which differs from a map with an empty region list.
const std::vector<RegionConfig>* BalanceManager::GetRegionsConfig() {
    const ::MapConfig* map = CurrentMap();
    return map ? &map->regionConfig : nullptr;
}

int32_t BalanceManager::GetMapIndex() {
    const ::MapConfig* map = CurrentMap();
    return map ? map->mapIndex : -1;
}

// Needs no current mission. The argument is a position in the list, and the result is the mapIndex
// stored there, which may be another number.
int32_t BalanceManager::GetMapIndex(int32_t mapConfigId) {
    const auto& maps = Current().maps->mapConfig;
    return Inside(maps, mapConfigId) ? maps[static_cast<size_t>(mapConfigId)].mapIndex : -1;
}

BaseResources BalanceManager::GetBaseResourcesConfig() {
    const Mission* mission = GetMissionConfig();
    return mission ? mission->baseResources : BaseResources{};
}

BaseProduction BalanceManager::GetBaseProductionConfig() {
    const Mission* mission = GetMissionConfig();
    return mission ? mission->baseProduction : BaseProduction{};
}

::AiConfig BalanceManager::GetAiConfig(int32_t AiId) {
    const Mission* mission = GetMissionConfig();
    const auto& configs = Current().ai->aiConfigs;
    if (mission != nullptr && Inside(mission->aiConfigsIndex, AiId)) {
        // AiId counts within the mission, not within the settings: with aiConfigsIndex {4, 2},
        // AiId 1 reads configs[2].
        const int32_t at = mission->aiConfigsIndex[static_cast<size_t>(AiId)];
        if (Inside(configs, at)) return configs[static_cast<size_t>(at)];
    }
    ::AiConfig missing;
    // Reached when the mission, its entry or the settings are absent; callers tell this from real
    // settings by the -1.
    missing.maxArmies = -1;
    return missing;
}

::EventConfig BalanceManager::GetEventConfig(int32_t EventId) {
    // A negative id finds nothing, even if a record carries it. The match is returned as a copy,
    // so the asset stays unchanged.
    if (EventId >= 0) {
        for (const ::EventConfig& e : Current().events->events) {
            if (e.eventId != EventId) continue;
            ::EventConfig found = e;
            found.isActive = true;  // a record that is present is an active event
            return found;
        }
    }
    return ::EventConfig{};
}

const std::vector<Upgrades>& BalanceManager::GetUpgrades() { return Current().upgrades->upgrades; }

// The year restarts at 1, not 0. levelId is left alone, so the chosen mission survives the
// clearing.
void BalanceManager::ClearGameData() {
    GameData::currenYear(1);
    GameData::Gold(0);
    GameData::Wood(0);
    GameData::Iron(0);
    GameData::Food(0);
    GameData::goldRate = 1;
    GameData::woodRate = 1;
    GameData::ironRate = 1;
    GameData::foodRate = 1;
    GameData::regions.clear();
    GameData::goldFactory.clear();
    GameData::woodFactory.clear();
    GameData::ironFactory.clear();
    GameData::foodFactory.clear();
    Journal::Current().Clear();
    ActiveMissionData::inPlay.clear();
}

void BalanceManager::UpdateConfigInvoke() {
    // Only a warning: both events still fire, so their handlers must cope with a null mission.
    if (GetMissionConfig() == nullptr) {
        engine::Debug::LogWarning("[BalanceManager] No mission at level index " +
                                  std::to_string(ActiveMissionData::levelId) + " (the mission list holds " +
                                  std::to_string(Current().missions->mission.size()) + ")");
    }
    E_UpdateConfig.Invoke();
    E_BoostActivation.Invoke();
}

void BalanceManager::Awake() { instance = this; }

void BalanceManager::OnDestroy() {
    // If a newer component has already taken over, destroying the older one must not clear the
    // newer one's pointer.
    if (instance == this) instance = nullptr;
}
