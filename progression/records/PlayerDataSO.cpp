#include "progression/records/PlayerDataSO.h"

#include <string>

#include "services/analytics/Analytics.h"
#include "engine/core/StaticReset.h"

void PlayerDataSO::lastLevel(int32_t value) {
    _lastLevel = value;
    services::Analytics::Instance().SetUserProperty("lastLevel", std::to_string(value));
}

void PlayerDataSO::diamonds(int32_t value) {
    _diamonds = value;
    services::Analytics::Instance().SetUserProperty("diamonds", std::to_string(value));
}

namespace {
std::string Outside(const std::string& name, int64_t value, int64_t min, int64_t max) {
    if (value < min) return name + " " + std::to_string(value) + " is below " + std::to_string(min);
    if (value > max) return name + " " + std::to_string(value) + " is above " + std::to_string(max);
    return {};
}
}  // namespace

std::string PlayerDataSO::OutOfRange() const {
    std::string fault = Outside("_lastLevel", _lastLevel, 0, kMaxLevel);
    if (fault.empty()) fault = Outside("_diamonds", _diamonds, 0, kMaxDiamonds);
    for (const CardData& card : userCardData) {
        if (fault.empty()) fault = Outside("userCardData cardsCount", card.cardsCount, 0, kMaxDiamonds);
        if (fault.empty()) fault = Outside("userCardData level", card.level, 0, kMaxCardLevel);
    }
    return fault;
}

PlayerDataSO& PlayerDataSO::Shared() {
    static PlayerDataSO data;
    return data;
}

// The same object stays (the save library and the cloud save hold its address); its values
// go back to a new player's, and the save files bring the player's own again.
static const engine::StaticReset resetShared("PlayerDataSO", [] { PlayerDataSO::Shared() = PlayerDataSO(); });
