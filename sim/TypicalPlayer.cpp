/*
 * Builds a player's cards and deck from the mission index alone, so the same index gives the same
 * progress as long as the card configuration is unchanged. Kinds are added in enum order until one
 * has not arrived yet, and the deck is then filled from the newest backwards.
 */
#include "sim/TypicalPlayer.h"

#include <algorithm>

#include "balance/CardConfigSO.h"

namespace sim {

namespace {
constexpr int32_t kFirstNewKind = 2;  // the mission index at which the second kind arrives
constexpr int32_t kMissionsPerKind = 4;
constexpr int32_t kMissionsPerLevel = 6;
}  // namespace

PlayerDataSO TypicalPlayer(int32_t missionIndex) {
    PlayerDataSO player;
    std::vector<ArmiesType> held;
    for (int32_t k = 1; k <= 8; ++k) {
        // Kind 2 arrives at index 2, kind 3 at 6 and kind 8 at 26; arrivals only grow, so the
        // first one still ahead ends the loop.
        const int32_t arrives = k == 1 ? 0 : kFirstNewKind + (k - 2) * kMissionsPerKind;
        if (missionIndex < arrives) break;
        const auto kind = static_cast<ArmiesType>(k);
        // Whole division: kind 2 at index 14 has been held for 12 missions and gets level 2,
        // before the cap by its number of grades.
        int32_t level = (missionIndex - arrives) / kMissionsPerLevel;
        for (const CardConfig& c : CardConfigSO::Shared().cardConfig)
            if (c.armiesType == kind) level = std::min<int32_t>(level, static_cast<int32_t>(c.grades.size()));
        player.userCardData.push_back({kind, 0, level});
        held.push_back(kind);
    }
    ArmiesHeap deck;
    std::reverse(held.begin(), held.end());
    for (size_t i = 0; i < deck.userArmies.size() && i < held.size(); ++i) deck.userArmies[i] = held[i];
    player.userArmiesHeaps.assign(player.userArmiesHeaps.size(), ArmiesHeap{});
    player.userArmiesHeaps[0] = deck;
    player.activeArmiesHeap = 0;
    return player;
}

std::string TypicalPlayerRule() {
    return "the bot has won every earlier mission once: VILLAGER from the start and one new army kind every four "
           "missions (SWORDMAN at 3, ARCHERS at 7, BERSERK at 11, ...), each card one level up per six missions held, "
           "the five strongest kinds in the deck";
}

}  // namespace sim
