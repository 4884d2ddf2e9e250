#pragma once

// Small records in the shape of the game's own: an army kind, a card, a deck with nested lists.

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/json/Fields.h"

namespace realms_test {

enum class ArmiesType : std::int32_t { NONE = 0, VILLAGER = 1, SWORDMAN = 2, ARCHERS = 3 };

struct CardData {
    ArmiesType armiesType = ArmiesType::NONE;
    std::int32_t cardsCount = 0;
    std::int32_t level = 1;
    bool operator==(const CardData&) const = default;
};
REALMS_FIELDS(CardData, armiesType, cardsCount, level);

struct Deck {
    std::string name = "deck";
    std::vector<CardData> cards;
    CardData leader;
    std::list<std::int32_t> slots;
    std::array<ArmiesType, 2> pair{};
    std::map<std::string, float> weights;
    bool active = false;
    float rate = 0.0f;
    double played = 0.0;
    bool operator==(const Deck&) const = default;
};
REALMS_FIELDS(Deck, name, cards, leader, slots, pair, weights, active, rate, played);

}  // namespace realms_test
