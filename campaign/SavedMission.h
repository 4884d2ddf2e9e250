#pragma once
// The mission in play as a plain record: everything that decides the rest of the mission, so
// that a mission left (by a quit, a pause the system never came back from, or a crash) comes
// back exactly where it stood, and a year's actions can be played again from the year's start.
// Armies, regions and rival plans refer to each other by position in these lists and by region
// id, never by object. The keys are stored: never rename them; a change of their meaning
// raises kFormat, and a record of another format is not continued.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/AiConfig.h"
#include "balance/Boost.h"
#include "campaign/Journal.h"
#include "engine/json/Fields.h"

struct SavedFactory {
    int32_t type = 0;  // EFactoryType
    int32_t baseProduction = 0;
    bool operator==(const SavedFactory&) const = default;
};
REALMS_KEYED_FIELDS(SavedFactory, (type, "type"), (baseProduction, "baseProduction"));

struct SavedArmy {
    int32_t owner = 0;
    int32_t power = 0;
    int32_t kind = 0;      // ArmiesType
    int32_t iconKind = 0;  // the card kind whose picture it shows; 0: none
    int32_t region = -1;   // region id
    int32_t slot = 0;      // 1 to 3
    int32_t target = -1;   // the region id of its march order, -1: none
    bool operator==(const SavedArmy&) const = default;
};
REALMS_KEYED_FIELDS(SavedArmy, (owner, "owner"), (power, "power"), (kind, "kind"), (iconKind, "iconKind"),
                    (region, "region"), (slot, "slot"), (target, "target"));

struct SavedRegion {
    int32_t id = -1;
    int32_t owner = 0;
    int32_t population = 0;
    // The armies ordered into it, in the order they were ordered (positions in `armies`).
    std::vector<int32_t> ordered;
    bool operator==(const SavedRegion&) const = default;
};
REALMS_KEYED_FIELDS(SavedRegion, (id, "id"), (owner, "owner"), (population, "population"), (ordered, "ordered"));

// A rival army's plan: its path as region ids; `planned` false when no path could be found.
struct SavedPlan {
    int32_t army = -1;
    bool planned = false;
    std::vector<int32_t> path;
    bool operator==(const SavedPlan&) const = default;
};
REALMS_KEYED_FIELDS(SavedPlan, (army, "army"), (planned, "planned"), (path, "path"));

struct SavedRival {
    int32_t id = 0;
    int32_t gold = 0;
    int32_t maxArmies = 0;
    int32_t goldPerYear = 0;
    float goldGrowRate = 0;
    int32_t waitTime = 0;
    int32_t armyCreateActivity = 0;
    int32_t armyMoveActivity = 0;
    int32_t buyRegionCoef = 0;
    std::vector<ArmiesParam> armiesParam;
    std::vector<int32_t> regions;    // region ids, in the rival's own order (its draws pick by it)
    std::vector<int32_t> armies;     // positions in `armies`; -1 for an entry that holds none
    std::vector<int32_t> newArmies;  // the same
    std::vector<SavedPlan> plans;
    bool operator==(const SavedRival&) const = default;
};
REALMS_KEYED_FIELDS(SavedRival, (id, "id"), (gold, "gold"), (maxArmies, "maxArmies"), (goldPerYear, "goldPerYear"),
                    (goldGrowRate, "goldGrowRate"), (waitTime, "waitTime"), (armyCreateActivity, "armyCreateActivity"),
                    (armyMoveActivity, "armyMoveActivity"), (buyRegionCoef, "buyRegionCoef"),
                    (armiesParam, "armiesParam"), (regions, "regions"), (armies, "armies"), (newArmies, "newArmies"),
                    (plans, "plans"));

// A target of the mission and how far it stands (what the mission panel shows).
struct SavedTarget {
    int32_t type = 0;
    int32_t target = 0;
    int32_t progress = 0;
    bool operator==(const SavedTarget&) const = default;
};
REALMS_KEYED_FIELDS(SavedTarget, (type, "type"), (target, "target"), (progress, "progress"));

struct SavedMission {
    // The record's format; a record of any other is not continued.
    static constexpr int32_t kFormat = 1;
    int32_t format = kFormat;

    int32_t levelId = 0;
    std::string mapName;     // what the menu names the mission by
    int32_t yearsLimit = 0;  // 0: none
    std::vector<Boost> boosts;  // the boosts taken into the mission; already in the figures below

    int32_t year = 0;
    int32_t gold = 0, wood = 0, iron = 0, food = 0;
    float goldRate = 0, woodRate = 0, ironRate = 0, foodRate = 0;
    float populationGrowRate = 0;
    std::vector<SavedFactory> factories;  // the four kinds' lists, one after the other

    std::vector<int32_t> playerRegions;  // region ids, in the player's list's order
    std::vector<SavedRegion> regions;    // the whole map, in the map's order
    std::vector<SavedArmy> armies;
    std::vector<SavedRival> rivals;
    std::vector<int32_t> events;  // the event pool's ids, in pool order
    // The draws of the rivals and events: the generator's state as four 32-bit words.
    std::vector<int64_t> random;
    std::vector<SavedTarget> targets;
    Journal journal;

    bool operator==(const SavedMission&) const = default;

    std::string ToJson() const;
    // Throws engine::json::JsonError for a text that is no saved mission.
    static SavedMission FromJson(const std::string& text);
};
REALMS_KEYED_FIELDS(SavedMission, (format, "format"), (levelId, "levelId"), (mapName, "mapName"),
                    (yearsLimit, "yearsLimit"), (boosts, "boosts"), (year, "year"), (gold, "gold"), (wood, "wood"),
                    (iron, "iron"), (food, "food"), (goldRate, "goldRate"), (woodRate, "woodRate"),
                    (ironRate, "ironRate"), (foodRate, "foodRate"), (populationGrowRate, "populationGrowRate"),
                    (factories, "factories"), (playerRegions, "playerRegions"), (regions, "regions"),
                    (armies, "armies"), (rivals, "rivals"), (events, "events"), (random, "random"),
                    (targets, "targets"), (journal, "journal"));
