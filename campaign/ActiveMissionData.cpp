#include "campaign/ActiveMissionData.h"

int32_t ActiveMissionData::levelId = 0;
std::vector<Boost> ActiveMissionData::boosts;
