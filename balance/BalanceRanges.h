#pragma once
// The ranges a remote balance document must keep for the game's rules to hold. A negative price
// would pay the player for buying; a negative rate, weight, income or purse runs a rule
// backwards (a rival's income shrinking through zero, a weighted draw that never ends on a
// kind). Each such value reads as 0, with one warning line naming the document and the member
// ("[BalanceLoader] \"UpgradeConfig\" upgrades[0].updateParams[1].Value[0].value -5 is below 0: read as 0").
// Values with a meaning below zero stay: a rival kind's cost of -1 ("never raised") and
// maxArmies -1 ("no settings").

#include <string>
#include <vector>

#include "balance/AiConfig.h"
#include "balance/ArmiesConfig.h"
#include "balance/Boost.h"
#include "balance/CardConfig.h"
#include "balance/ChestConfig.h"
#include "balance/EventConfig.h"
#include "balance/Upgrades.h"

namespace BalanceRanges {

// `document` is the remote key, for the log line. Each returns how many values it changed.
int Clamp(std::vector<AiConfig>& list, const std::string& document);
int Clamp(std::vector<ArmiesConfig>& list, const std::string& document);
int Clamp(std::vector<Upgrades>& list, const std::string& document);
int Clamp(std::vector<Boost>& list, const std::string& document);
int Clamp(std::vector<CardConfig>& list, const std::string& document);
int Clamp(std::vector<ChestConfig>& list, const std::string& document);
int Clamp(std::vector<EventConfig>& list, const std::string& document);

}  // namespace BalanceRanges
