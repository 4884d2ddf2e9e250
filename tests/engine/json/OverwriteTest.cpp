// Reading into an existing record: what is replaced, what is kept, and what is refused.

#include <string>

#include <gtest/gtest.h>

#include "engine/json/JsonDataAsset.h"

#include "engine/json/Serializer.h"
#include "Records.h"

namespace realms_test {
namespace {

using engine::json::FromJson;
using engine::json::FromJsonOverwrite;
using engine::json::JsonError;
using engine::json::ToJson;

// Reads small JSON texts over records that already hold values, so a kept value can be told from a
// default. Several cases start from LoadedDeck, whose assigned fields differ from those of a new
// Deck, then compare the whole deck or the members the text touched. The refusal cases expect
// JsonError and look at its path or at what the record still holds. The last case goes through an
// engine::DataAsset reference instead, using a class that lists its own fields.
Deck LoadedDeck() {
    Deck deck;
    deck.name = "old";
    deck.cards = {{ArmiesType::SWORDMAN, 9, 9}, {ArmiesType::ARCHERS, 9, 9}};
    deck.leader = {ArmiesType::SWORDMAN, 5, 3};
    deck.slots = {1, 2, 3};
    deck.weights = {{"old", 1.0f}};
    deck.rate = 2.5f;
    return deck;
}

TEST(Overwrite, PresentMembersReplaceAbsentKeepUnknownIgnored) {
    Deck deck = LoadedDeck();
    FromJsonOverwrite(R"({"rate":0.5,"leader":{"level":8},"unknown":{"x":[1]},"active":true})", deck);

    // Starting from a second LoadedDeck makes the whole-record comparison also cover what the text
    // left out: name, cards, slots, pair, weights and played.
    Deck expected = LoadedDeck();
    expected.rate = 0.5f;
    expected.leader.level = 8;  // nested records are overwritten member by member
    expected.active = true;
    EXPECT_EQ(deck, expected);
}

TEST(Overwrite, ListsAreReplacedWithFreshElements) {
    Deck deck = LoadedDeck();
    // The one element read has no "level": it gets the default 1, not the old element's 9.
    FromJsonOverwrite(R"({"cards":[{"armiesType":1}],"slots":[],"pair":[2],"weights":{"new":0.25}})", deck);
    EXPECT_EQ(deck.cards, (std::vector<CardData>{{ArmiesType::VILLAGER, 0, 1}}));
    EXPECT_TRUE(deck.slots.empty());
    // A short array is accepted for the fixed-size pair: 2 becomes SWORDMAN and the place not
    // given is NONE. Three elements are refused, see WrongTypesNameTheMember.
    EXPECT_EQ(deck.pair, (std::array<ArmiesType, 2>{ArmiesType::SWORDMAN, ArmiesType::NONE}));
    // The map is replaced, not merged, so the "old" key is gone.
    EXPECT_EQ(deck.weights, (std::map<std::string, float>{{"new", 0.25f}}));
}

TEST(Overwrite, NullEmptiesListsAndResetsNestedRecords) {
    Deck deck = LoadedDeck();
    FromJsonOverwrite(R"({"cards":null,"slots":null,"weights":null,"leader":null})", deck);
    EXPECT_TRUE(deck.cards.empty());
    EXPECT_TRUE(deck.slots.empty());
    EXPECT_TRUE(deck.weights.empty());
    // The reset gives the declared defaults, so level is 1 and not 0.
    EXPECT_EQ(deck.leader, CardData{});
}

TEST(Overwrite, UnknownEnumValuesReadBackAsTheirNumber) {
    const auto card = FromJson<CardData>(R"({"armiesType":42})");
    // The enum has a fixed int32 underlying type, so it can hold 42 although no enumerator has
    // that value.
    EXPECT_EQ(static_cast<int>(card.armiesType), 42);
    EXPECT_EQ(ToJson(card), R"({"armiesType":42,"cardsCount":0,"level":1})");
}

TEST(Overwrite, WrongTypesNameTheMember) {
    // Paths join members and map keys with dots and count elements from 0, so the second card's
    // level is cards[1].level. A container of the wrong shape is named itself. The last two rows
    // are numbers out of range: 3000000000 exceeds int32's 2147483647, and 1e39 exceeds the
    // largest float, about 3.4e38.
    const struct {
        const char* json;
        const char* path;
    } cases[] = {
        {R"({"name":5})", "name"},
        {R"({"leader":{"cardsCount":"7"}})", "leader.cardsCount"},
        {R"({"cards":[{},{"level":2.5}]})", "cards[1].level"},
        {R"({"cards":{"level":1}})", "cards"},
        {R"({"leader":[1]})", "leader"},
        {R"({"active":1})", "active"},
        {R"({"rate":"0.1"})", "rate"},
        {R"({"slots":[1,true]})", "slots[1]"},
        {R"({"weights":{"a":[]}})", "weights.a"},
        {R"({"pair":[1,2,3]})", "pair"},
        {R"({"leader":{"level":3000000000}})", "leader.level"},
        {R"({"rate":1e39})", "rate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Deck deck;
        try {
            FromJsonOverwrite(c.json, deck);
            ADD_FAILURE() << "expected JsonError";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.path(), c.path);
            // The quotes are part of the search, so a message naming "leader.level" can't pass for
            // "leader".
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.path + "\""), std::string::npos)
                << error.what();
        }
    }
}

TEST(Overwrite, RootMustBeAnObjectForARecord) {
    Deck deck;
    // All four are well-formed JSON, so it is the kind of root that is refused, not the syntax.
    for (const char* json : {"[]", "null", "3", R"("deck")"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(FromJsonOverwrite(json, deck), JsonError);
    }
    EXPECT_EQ(deck, Deck{});
}

TEST(Overwrite, ErrorInAListLeavesTheOldList) {
    Deck deck = LoadedDeck();
    // The first card is good and the second fails, so cards read before the error must not reach
    // the deck.
    EXPECT_THROW(FromJsonOverwrite(R"({"cards":[{"level":1},{"level":"x"}]})", deck), JsonError);
    EXPECT_EQ(deck.cards, LoadedDeck().cards);
}

}  // namespace
}  // namespace realms_test

namespace {
// Passes itself to the base template, so code there can work with the fields listed here.
class SampleAsset : public engine::json::JsonDataAsset<SampleAsset> {
public:
    SampleAsset() : JsonDataAsset("SampleAsset") {}
    int level = 1;
    bool music = true;
    REALMS_FRIEND_FIELDS(SampleAsset, level, music);
};
}  // namespace

TEST(JsonDataAssetTest, AnAssetSpeaksItsFieldsThroughTheBaseClass) {
    SampleAsset asset;
    engine::DataAsset& base = asset;
    EXPECT_EQ(base.name(), "SampleAsset");
    EXPECT_EQ(base.ToJson(), R"({"level":1,"music":true})");
    base.FromJsonOverwrite(R"({"level":7})");
    EXPECT_EQ(asset.level, 7);
    EXPECT_TRUE(asset.music);
}
