#include "progression/PlayerDataSO.h"

void PlayerDataSO::lastLevel(int32_t value) {
    _lastLevel = value;
    // Analytics user property "lastLevel" = value, once the analytics service is in.
}

void PlayerDataSO::diamonds(int32_t value) {
    _diamonds = value;
    // Analytics user property "diamonds" = value, once the analytics service is in.
}

PlayerDataSO& PlayerDataSO::Shared() {
    static PlayerDataSO data;
    return data;
}
