/*
 * Setters that store a value and mirror it to analytics as a user property of the same name, plus
 * one shared record built on first use.
 */
#include "progression/PlayerDataSO.h"

#include <string>

#include "services/analytics/Analytics.h"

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
