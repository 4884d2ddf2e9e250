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

PlayerDataSO& PlayerDataSO::Shared() {
    static PlayerDataSO data;
    return data;
}

// The same object stays (the save library and the cloud save hold its address); its values
// go back to a new player's, and the save files bring the player's own again.
static const engine::StaticReset resetShared("PlayerDataSO", [] { PlayerDataSO::Shared() = PlayerDataSO(); });
