#pragma once
// A computer rival, on the scene object "AiController_<id>". At every year end from year
// waitTime on it raises armies of weighted random kinds in its regions, marches them one region
// a year along planned paths toward foreign regions bordering its realm, and collects a growing
// yearly income; it sells regions to the player for enough gold. Without regions it stops.

#include <cstdint>
#include <optional>
#include <vector>

#include "balance/AiConfig.h"
#include "campaign/PathSearch.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Army;
class Region;

// The plan of one army: the path toward its goal (none when no path could be planned).
struct ArmyWrapper {
    engine::Ref<Army> army;
    std::optional<PathSearch::Path> path;
};

class AiController : public engine::Component {
public:
    // The rival's id; taken from the object's name "AiController_<id>" when it wakes, so the
    // scene only sets it to override the name.
    int32_t controllerId = 0;
    int32_t Gold = 0;          // the purse

    // The settings in force, replaced at mission start.
    int32_t maxArmies = 10;
    int32_t goldPerYear = 1000;
    float goldGrowRate = 1.1f;
    int32_t waitTime = 1;
    int32_t armyCreateActivity = 6;
    int32_t armyMoveActivity = 50;
    int32_t buyRegionCoef = 50;
    // The rival's own copy of its army kinds, so boosts that weaken them stay in this mission.
    std::vector<ArmiesParam> armiesParam;

    std::vector<engine::Ref<Region>> regions;  // kept by the regions
    // Its armies; a raise that found no free slot leaves an empty entry, which still counts.
    std::vector<engine::Ref<Army>> armies;
    std::vector<engine::Ref<Army>> newArmies;  // raised this year end; they march from the next
    std::vector<ArmyWrapper> armyWrappers;

    void UpdateAiConfig();
    void YearAction();
    static ::AiConfig GetDefaultConfig();
    // Sold for `sum` when sum > 1000 and the region's price plus the whole purse is at most sum.
    bool AsseptBuyRegion(Region* targetRegion, int32_t sum) const;

    void CreateArmy(Region* region);
    void MoveArmy();
    void RemoveLostRegions();
    // The army's plan when it has one (the new target is then ignored), else a new plan.
    ArmyWrapper* CreateWrapper(Army* army, Region* target);
    ArmyWrapper* GetWrapperForArmy(Army* army);
    bool IsValidePath(Army* army);
    // The step after the army's present region on its path, or none.
    Region* GetNextRegion(const ArmyWrapper* wrapper) const;

    void Awake() override;
    void OnDestroy() override;
};
