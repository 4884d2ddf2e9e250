/*
 * Finds a mission's map through two indexes: mapConfigId picks a map record, and the record's
 * mapIndex picks one of the shipped maps. MapName and Population check both, and give an empty
 * name or 0 people when either is out of range. PerYear builds on Population, so an unknown map
 * also brings the gold down to 0.
 */
#include "ui/menu/StartIncome.h"

#include <map>
#include <vector>

#include "balance/BalanceManager.h"
#include "balance/MapConfigSO.h"
#include "campaign/MapTemplate.h"
#include "campaign/Saturating.h"

namespace {

const std::vector<MapTemplate>& Maps() {
    // Loaded at the first call and kept until the program ends, so later calls do not load again
    // and references into the list stay valid.
    static const std::vector<MapTemplate> maps = MapTemplate::LoadShipped();
    return maps;
}

const MapConfig* MapRecord(int32_t mapConfigId) {
    const MapConfigSO* so = BalanceManager::instance && BalanceManager::instance->MapConfig
                                ? BalanceManager::instance->MapConfig
                                : &MapConfigSO::Shared();
    if (mapConfigId < 0 || static_cast<size_t>(mapConfigId) >= so->mapConfig.size()) return nullptr;
    return &so->mapConfig[static_cast<size_t>(mapConfigId)];
}

}  // namespace

std::string StartIncome::MapName(const Mission& mission) {
    const MapConfig* record = MapRecord(mission.mapConfigId);
    if (!record || record->mapIndex < 0 || static_cast<size_t>(record->mapIndex) >= Maps().size()) return {};
    return Maps()[static_cast<size_t>(record->mapIndex)].name;
}

int32_t StartIncome::Population(const Mission& mission) {
    const MapConfig* record = MapRecord(mission.mapConfigId);
    if (!record || record->mapIndex < 0 || static_cast<size_t>(record->mapIndex) >= Maps().size()) return 0;
    // A region the record names takes its owner and population from it; the others keep the map's.
    std::map<int32_t, const RegionConfig*> byId;
    // When a region id is listed twice, the later entry wins. The pointers lead into the record,
    // which must stay unchanged while byId is in use.
    for (const RegionConfig& c : record->regionConfig) byId[c.regionId] = &c;
    int32_t people = 0;
    for (const MapRegion& region : Maps()[static_cast<size_t>(record->mapIndex)].regions) {
        const auto it = byId.find(region.id);
        const int32_t owner = it != byId.end() ? it->second->ownerId : region.owner;
        const int32_t population = it != byId.end() ? it->second->population : region.population;
        if (owner == 0) people = saturating::Add(people, population);
    }
    return people;
}

BaseProduction StartIncome::PerYear(const Mission& mission) {
    BaseProduction income = mission.baseProduction;
    // Divided as floats, since whole numbers would give 0 for a population under a million. With
    // 250000 people the share is 0.25, and a base gold of 12000 yields 3000.
    const float share = static_cast<float>(Population(mission)) / kPopulationForFullGold;
    income.gold = saturating::Truncate(share * static_cast<float>(mission.baseProduction.gold));
    return income;
}
