#pragma once
// The one record of the player's progress between missions. Process-wide; the save files and
// the cloud slot load the player's values into it, in this same JSON form: the fields below,
// in this order, are the keys of its object.
//
// Setting `lastLevel` or `diamonds` also sets the analytics user property of the same name,
// every time, changed or not.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/Boost.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"
#include "progression/records/ArmiesHeap.h"
#include "progression/records/CardData.h"
#include "progression/records/ChestData.h"

class PlayerDataSO : public engine::json::JsonDataAsset<PlayerDataSO> {
public:
    static constexpr const char* assetName = "PlayerDataSO";
    static constexpr size_t kDeckCount = 4;

    PlayerDataSO() : JsonDataAsset(assetName) {}

    // The frontier mission: the first one not won yet.
    int32_t lastLevel() const { return _lastLevel; }
    void lastLevel(int32_t value);
    // The diamond balance. Every spender checks it first, so it stays at 0 or above.
    int32_t diamonds() const { return _diamonds; }
    void diamonds(int32_t value);

    std::vector<Boost> boostInventory;     // owned, one entry per unit; equal entries may repeat
    std::vector<ChestData> userChestData;  // waiting to be opened, in arrival order, at most 3
    std::vector<CardData> userCardData;    // one entry per army kind owned, in order of acquisition
    int32_t activeArmiesHeap = 0;          // index into userArmiesHeaps of the deck in use
    // The decks; four never-made ones until the card manager first starts. Empty after the
    // cheat panel cleared them.
    std::vector<ArmiesHeap> userArmiesHeaps = std::vector<ArmiesHeap>(kDeckCount, ArmiesHeap::Unmade());
    bool tutorialComplete = false;
    bool useGoogleAuth = false;           // sign-in and cloud save run only when set
    std::string totalPlayTime_timespan;   // kept by the cloud save, as a time-span text

    static PlayerDataSO& Shared();

    // The values a player can have; a save or a cloud copy outside them is not the game's.
    static constexpr int32_t kMaxLevel = 100'000;
    static constexpr int32_t kMaxDiamonds = 1'000'000'000;  // far past any purchase, and sums stay in range
    static constexpr int32_t kMaxCardLevel = 1'000;
    // The first value out of range, named ("_diamonds -500 is below 0"), or empty.
    std::string OutOfRange() const override;

private:
    int32_t _lastLevel = 0;
    int32_t _diamonds = 0;

    REALMS_KEYED_FRIEND_FIELDS(PlayerDataSO, (_lastLevel, "_lastLevel"), (_diamonds, "_diamonds"),
                               (boostInventory, "boostInventory"), (userChestData, "userChestData"),
                               (userCardData, "userCardData"), (activeArmiesHeap, "activeArmiesHeap"),
                               (userArmiesHeaps, "userArmiesHeaps"), (tutorialComplete, "tutorialComplete"),
                               (useGoogleAuth, "useGoogleAuth"),
                               (totalPlayTime_timespan, "totalPlayTime_timespan"));
};
