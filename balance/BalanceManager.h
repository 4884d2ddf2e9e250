#pragma once
// The one place the campaign reads its balance from: the current mission's record (the one at
// ActiveMissionData.levelId), its map's regions, its rivals' settings, the events and the
// upgrades, with safe defaults where a lookup falls outside the lists. It also resets the
// mission state before a scene change and tells the campaign when to read its balance again.
//
// The lookups are static. They read the assets of the registered instance, or the
// process-wide assets while none is registered.

#include <cstdint>
#include <vector>

#include "balance/AiConfigSO.h"
#include "balance/EventsConfigSO.h"
#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "balance/UpgradeConfigSO.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BalanceManager : public engine::Component {
public:
    static BalanceManager* instance;

    // The shared assets it reads (scene settings; the process-wide assets by default).
    ::MissionListSO* MissionList = &::MissionListSO::Shared();
    ::AiConfigSO* AiConfig = &::AiConfigSO::Shared();
    ::MapConfigSO* MapConfig = &::MapConfigSO::Shared();
    ::EventsConfigSO* EventConfig = &::EventsConfigSO::Shared();
    ::UpgradeConfigSO* UpgradeConfig = &::UpgradeConfigSO::Shared();

    // Read your balance again (year cycle, regions, missions, rivals).
    static engine::Event<> E_UpdateConfig;
    // Apply the boosts taken into the mission; raised right after E_UpdateConfig.
    static engine::Event<> E_BoostActivation;

    // The current mission, or none when levelId is outside the mission list.
    static const ::Mission* GetMissionConfig();
    // The current mission's per-region settings, or none (no mission, or no map record).
    static const std::vector<::RegionConfig>* GetRegionsConfig();
    // The current mission's map template index, or -1.
    static int32_t GetMapIndex();
    // The map template index of the map record at that position, or -1.
    static int32_t GetMapIndex(int32_t mapConfigId);
    // Copies of the current mission's starting stocks and production (zeros without a mission).
    static ::BaseResources GetBaseResourcesConfig();
    static ::BaseProduction GetBaseProductionConfig();
    // A copy of rival AiId's settings (AiId = rival id - 1), or the record with maxArmies -1
    // and every other number 0 when the mission names none.
    static ::AiConfig GetAiConfig(int32_t AiId);
    // A copy of the first record with that id, reported active; or an inactive default record.
    static ::EventConfig GetEventConfig(int32_t EventId);
    static const std::vector<::Upgrades>& GetUpgrades();

    // Year 1, stocks 0, rates 1, and the player's regions and the factories emptied.
    static void ClearGameData();
    // Raises E_UpdateConfig, then E_BoostActivation. Logs one warning line when the level id
    // names no mission, so a campaign scene without a mission is easy to see.
    static void UpdateConfigInvoke();

    void Awake() override;
    void OnDestroy() override;
};
