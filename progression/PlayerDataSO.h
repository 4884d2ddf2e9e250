#pragma once
// The one record of the player's progress between missions. Process-wide; the save files load
// the player's values into it. So far it holds what the campaign reads and writes; the fields
// keep the record's order, which is also the order of its JSON keys.

#include <cstdint>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"
#include "progression/CardData.h"

class PlayerDataSO : public engine::json::JsonDataAsset<PlayerDataSO> {
public:
    static constexpr const char* assetName = "PlayerDataSO";
    PlayerDataSO() : JsonDataAsset(assetName) {}

    // The frontier mission: the first one not won yet.
    int32_t lastLevel() const { return _lastLevel; }
    void lastLevel(int32_t value);
    // The diamond balance.
    int32_t diamonds() const { return _diamonds; }
    void diamonds(int32_t value);

    std::vector<CardData> userCardData;  // one entry per army kind owned, in order of acquisition

    static PlayerDataSO& Shared();

private:
    int32_t _lastLevel = 0;
    int32_t _diamonds = 0;

    REALMS_FRIEND_FIELDS(PlayerDataSO, _lastLevel, _diamonds, userCardData);
};
