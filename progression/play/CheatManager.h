#pragma once
// The developers' progression panel: edits the player data directly (diamonds, level, boosts,
// chests, cards) and forces a cloud upload. Its operations are bound to the panel's buttons;
// nothing else in the game calls them. None of them saves: the automatic save on pause or quit
// stores the result. Diamonds and level go through their properties, so analytics sees them.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "progression/records/PlayerDataSO.h"

class CheatManager : public engine::Component {
public:
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();
    engine::Ref<engine::ui::InputField> levelInputField;     // a level index
    engine::Ref<engine::ui::InputField> addChestInputField;  // a ChestType number

    // Adds `count` diamonds (negative removes them), never below 0.
    void AddGems(int32_t count);
    // lastLevel = the whole number in levelInputField; any other text changes nothing.
    void SetLevel();
    void ClearBoostInv();
    // ChestManager::AddChest(type) with the number in addChestInputField, then empties the
    // field; any other text changes nothing and stays.
    void AddChest();
    // Back to a first run's progress, except the sign-in choice. The card manager rebuilds the
    // decks and the starting card the next time it starts.
    void ClearPlayerData();
    // Cards, chests and decks only.
    void ClearCardData();
    void SaveToRemoute();

    // A whole number as the panel's fields take it (surrounding spaces and a sign allowed).
    static std::optional<int32_t> ParseWhole(std::string_view text);
};
