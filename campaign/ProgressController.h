#pragma once
// The year cycle of a mission. EndYear, started by the player's end-of-year button, is the one
// operation that advances the campaign: battles, the rivals' turns, the year count, production,
// a random event, feeding and growth, the year result and the mission check, in that order.

#include <cstdint>
#include <vector>

#include "campaign/EFactoryType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class Region;

class ProgressController : public engine::Component {
public:
    static ProgressController* controller;

    // Raised first at every year end: battles and marches.
    static engine::Event<> E_WarsCheck;
    // Raised right after: the move mode ends, then rival 1 acts, then rival 2, whatever order
    // their components were made in: they subscribe at these places. Other listeners, without
    // a place, hear it before them.
    static engine::Event<> E_EndYear;
    static constexpr int kClearMovePlace = 1;
    static constexpr int RivalPlace(int32_t rivalId) { return kClearMovePlace + 1 + rivalId; }

    int32_t foodPerOnePopulation = 100;          // people fed by one food per year; never 0
    float populationGrowRate = 0.01f;            // yearly growth of a fed population
    float populationForOneGoldRate = 1000000;    // population at which gold factories yield in full
    bool showYearRezult = true;                  // show the year result in years without an event

    void EndYear();

    static int32_t SumPopulation(const std::vector<engine::Ref<Region>>& regions);
    // Spreads a change evenly over the player's regions (the remainder is dropped); a region
    // never falls below 0.
    void UpgradePopulation(int32_t addPopulation);
    int32_t CalculateRegionConsumption(int32_t population) const;
    // What the kind produces at the next year end under the present factories, rates and
    // population (gold scales with the player's population).
    int32_t CalcNextYearProduction(EFactoryType type) const;
    // The same with one more factory of `extraBase` and the rate raised by `extraRate`: what an
    // upgrade would make of next year's production.
    int32_t CalcNextYearProductionWith(EFactoryType type, int32_t extraBase, float extraRate) const;
    static int32_t GetBaseProduction(EFactoryType type);
    // Mission start: one factory of each kind and the starting stocks, from the balance.
    void SetStartResources();
    // Follows the player's setting, as the campaign's view reports it (true without a screen);
    // the screen calls it again when the setting changes.
    void UpdateShowYearRezult();

    void Awake() override;
    void OnDestroy() override;

private:
    // The year end's steps, each with what it needs from the ones before.
    struct YearStart {
        int32_t population = 0, gold = 0, wood = 0, iron = 0;
    };
    YearStart NoteYearStart() const;
    static void FightWars();
    static void RivalsAct();
    static void AdvanceYear();
    void Produce();
    static int32_t StrikeEvent();
    void FeedPopulation();
    void ShowYear(const YearStart& start, int32_t eventId) const;
    static void CheckMission();
};
