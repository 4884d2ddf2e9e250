/*
 * Changes the player data in place from the values typed into the panel or passed in by its
 * buttons. Typed text goes through ParseWhole first, so a field without a whole number leaves the
 * data alone. Chests are added through ChestManager, whose limits still apply.
 */
#include "progression/play/CheatManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "progression/play/ChestManager.h"
#include "progression/cards/ProgressSave.h"

std::optional<int32_t> CheatManager::ParseWhole(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars reads a minus sign but not a plus, so the plus is taken off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: " 12 " gives 12, while "12a", an empty field or a
    // number beyond int32_t gives none.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void CheatManager::AddGems(int32_t count) {
    // Summed in 64 bits so the addition cannot overflow before the clamp: 30 with -50 gives -20,
    // stored as 0.
    const int64_t sum = static_cast<int64_t>(playerDataSO->diamonds()) + count;
    playerDataSO->diamonds(sum <= 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
}

void CheatManager::SetLevel() {
    if (!levelInputField) return;
    if (const auto level = ParseWhole(levelInputField->text())) playerDataSO->lastLevel(*level);
}

void CheatManager::ClearBoostInv() { playerDataSO->boostInventory.clear(); }

void CheatManager::AddChest() {
    if (!addChestInputField) return;
    const auto type = ParseWhole(addChestInputField->text());
    if (!type) return;
    // The typed number is not range-checked here; ChestManager refuses a type that has no config,
    // and the field is emptied even then.
    if (ChestManager::instance) ChestManager::instance->AddChest(static_cast<ChestType>(*type));
    addChestInputField->text("");
}

void CheatManager::ClearPlayerData() {
    PlayerDataSO& data = *playerDataSO;
    data.userCardData.clear();
    data.userChestData.clear();
    data.boostInventory.clear();
    data.userArmiesHeaps.clear();
    data.activeArmiesHeap = 0;
    data.diamonds(0);
    data.lastLevel(0);
    data.totalPlayTime_timespan.clear();
    data.tutorialComplete = false;
}

void CheatManager::ClearCardData() {
    PlayerDataSO& data = *playerDataSO;
    data.userCardData.clear();
    data.userChestData.clear();
    data.userArmiesHeaps.clear();
    data.activeArmiesHeap = 0;
}

void CheatManager::SaveToRemoute() { progression::UploadToCloud(); }
