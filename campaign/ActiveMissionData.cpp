/*
 * Keeps the mission choice in statics, and hands StaticReset a function that zeroes the level and
 * empties both lists.
 */
#include "campaign/ActiveMissionData.h"

#include "engine/core/StaticReset.h"

int32_t ActiveMissionData::levelId = 0;
std::vector<Boost> ActiveMissionData::boosts;
std::vector<Boost> ActiveMissionData::inPlay;
static const engine::StaticReset resetStatics("ActiveMissionData", [] {
    ActiveMissionData::levelId = 0;
    ActiveMissionData::boosts.clear();
    ActiveMissionData::inPlay.clear();
});
