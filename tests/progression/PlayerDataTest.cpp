// The player's progress record: a first run, its JSON form, and what the card manager's
// start-up repair makes of damaged or partial saves.

#include "progression/cards/CardManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

using Kind = ArmiesType;
using Slots = std::vector<ArmiesType>;
// An empty deck slot. It is stored as 0, so a deck holding only archers is written as [3,0,0,0,0].
constexpr Kind NONE = Kind::NONE;

class PlayerData : public ProgressionTest {};

TEST_F(PlayerData, AFirstRunGetsFourEmptyDecksAndTheVillagerCard) {
    EXPECT_EQ(player().lastLevel(), 0);
    EXPECT_EQ(player().diamonds(), 0);
    EXPECT_TRUE(player().boostInventory.empty());
    EXPECT_TRUE(player().userChestData.empty());

    // Nothing else happens between the blank record checked above and the checks below, so the
    // decks and the card have to come from creating the manager; no frame is run.
    Make<CardManager>("CardManager");
    ASSERT_EQ(player().userArmiesHeaps.size(), 4u);
    EXPECT_EQ(player().userArmiesHeaps[0].userArmies, (Slots{Kind::VILLAGER, NONE, NONE, NONE, NONE}));
    // Deck 0 holds the starting villager, so the empty ones begin at index 1.
    for (size_t d = 1; d < 4; ++d) EXPECT_EQ(player().userArmiesHeaps[d].userArmies, Slots(5, NONE));
    ASSERT_EQ(player().userCardData.size(), 1u);
    EXPECT_EQ(player().userCardData[0].armiesType, Kind::VILLAGER);
    EXPECT_EQ(player().userCardData[0].cardsCount, 1);
    EXPECT_EQ(player().userCardData[0].level, 0);
}

TEST_F(PlayerData, JsonKeepsTheFieldOrderAndReadsBack) {
    PlayerDataSO& p = player();
    p.lastLevel(3);
    p.diamonds(40);
    // Enums are stored as their numbers: TAKE_GOLD appears below as 101, STEEL as 2 and ARCHERS as
    // 3.
    p.boostInventory = {Boost{"Gold reserve", 1, EBoostType::TAKE_GOLD, {2.5f}, 0, 10}};
    p.userChestData = {ChestData{ChestType::STEEL, "2024-05-01T12:15:00Z"}};
    p.userCardData = {CardData{Kind::ARCHERS, 3, 1}};
    p.userArmiesHeaps = {ArmiesHeap{{Kind::ARCHERS, NONE, NONE, NONE, NONE}}};
    p.useGoogleAuth = true;
    p.totalPlayTime_timespan = "01:02:03";
    const std::string json = p.ToJson();
    // The whole text is compared, so renaming, reordering or adding a stored field fails here.
    // Fields not set above still appear with their defaults: activeArmiesHeap as 0 and
    // tutorialComplete as false.
    EXPECT_EQ(json,
              R"({"_lastLevel":3,"_diamonds":40,)"
              R"("boostInventory":[{"name":"Gold reserve","id":1,"type":101,"value":[2.5],"iconId":0,"cost":10}],)"
              R"("userChestData":[{"chestType":2,"_openTime":"2024-05-01T12:15:00Z"}],)"
              R"("userCardData":[{"armiesType":3,"cardsCount":3,"level":1}],"activeArmiesHeap":0,)"
              R"("userArmiesHeaps":[{"userArmies":[3,0,0,0,0]}],"tutorialComplete":false,"useGoogleAuth":true,)"
              R"("totalPlayTime_timespan":"01:02:03"})");
    PlayerDataSO back;
    back.FromJsonOverwrite(json);
    // Writing the copy out again compares all stored fields at once, with no equality operator
    // needed on the record.
    EXPECT_EQ(back.ToJson(), json);
}

TEST_F(PlayerData, EveryAssignmentSetsTheUserPropertyChangedOrNot) {
    // A fresh record already holds 0 diamonds, so neither of these two calls changes the value,
    // yet each must be reported.
    player().diamonds(0);
    player().diamonds(0);
    player().lastLevel(2);
    std::vector<std::string> props;
    // Calls of every kind are listed, so an extra one fails the comparison too; one without text
    // shows as "name=".
    for (const auto& c : analytics->calls) props.push_back(c.name + "=" + c.textValue.value_or(""));
    EXPECT_EQ(props, (std::vector<std::string>{"diamonds=0", "diamonds=0", "lastLevel=2"}));
}

TEST_F(PlayerData, PartialAndDamagedSavesAreRepairedAtStart) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<Slots> decks;
        int32_t active;
        size_t cards;
    };
    const Slots villager{Kind::VILLAGER, NONE, NONE, NONE, NONE};
    const Slots empty(5, NONE);
    // The first three cases leave no usable deck or card and end like a first run. A save with one
    // filled deck keeps just that one: [2] is padded to five slots, and active index 7 falls back
    // to 0.
    const Case cases[] = {
        {"no members at all", R"({})", {villager, empty, empty, empty}, 0, 1},
        {"null lists", R"({"userCardData":null,"userArmiesHeaps":null,"userChestData":null,"boostInventory":null})",
         {villager, empty, empty, empty}, 0, 1},
        {"decks without userArmies, null or empty",
         R"({"userArmiesHeaps":[{},{"userArmies":null},{"userArmies":[]},null]})", {villager, empty, empty, empty}, 0, 1},
        {"a deck cut short, an active index naming no deck, cards kept",
         R"({"activeArmiesHeap":7,"userCardData":[{"armiesType":2,"cardsCount":1,"level":0}],)"
         R"("userArmiesHeaps":[{"userArmies":[2]}]})",
         {{Kind::SWORDMAN, NONE, NONE, NONE, NONE}}, 0, 1},
        {"unknown army kind kept as its number",
         R"({"userCardData":[{"armiesType":42,"cardsCount":1,"level":0}],"userArmiesHeaps":[{"userArmies":[42,0,0,0,0]}]})",
         {{Kind{42}, NONE, NONE, NONE, NONE}}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so no value left by the previous one can stand in for a
        // member this JSON omits.
        PlayerDataSO data;
        data.FromJsonOverwrite(c.json);
        CardManager::RepairPlayerData(data);
        std::vector<Slots> decks;
        // Plain slot lists let one comparison cover both the number of decks and every slot.
        for (const auto& d : data.userArmiesHeaps) decks.push_back(d.userArmies);
        EXPECT_EQ(decks, c.decks);
        EXPECT_EQ(data.activeArmiesHeap, c.active);
        EXPECT_EQ(data.userCardData.size(), c.cards);
    }
}

}  // namespace
}  // namespace progression_test
