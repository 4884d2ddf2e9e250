// Which members a record is written with, and in which order.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Serializer.h"
#include "Records.h"

namespace realms_test {

// A record deep in another namespace, with private fields and a base, as the protected values do.
namespace inner::deeper {

// Holds a number XORed with a key, and both parts are written to JSON. With the key 0x55, which is
// 85, Set(7) stores 82, and Get undoes it because the same XOR applied twice cancels out.
class Holder {
public:
    void Set(std::int32_t value) { valueEcrypted = value ^ key; }
    std::int32_t Get() const { return valueEcrypted ^ key; }

protected:
    std::int32_t valueEcrypted = 0;
    std::int32_t key = 0x55;
    // Placed inside the class because the fields are protected; the names listed here, as spelled,
    // become the JSON keys.
    REALMS_FRIEND_FIELDS(Holder, valueEcrypted, key);
};

class NamedHolder : public Holder {};  // declares nothing: written with the base's fields

struct Tagged : Holder {
    std::string tag;
};
// Only the new member is listed; the base's fields come from Holder's own list and are written
// ahead of it.
REALMS_FIELDS_DERIVED(Tagged, Holder, tag);

// The field list sits inside the template, so it holds for whatever T the box is made with.
template <typename T>
class Box {
public:
    T value{};
    REALMS_FRIEND_FIELDS(Box, value);
};

}  // namespace inner::deeper

// Long enough to try the field macro with 32 members. Each value equals the member's number, so a
// swapped or lost member shows in the output.
struct Wide {
    int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10;
    int f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20;
    int f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30;
    int f31 = 31, f32 = 32;
};
REALMS_FIELDS(Wide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18,
              f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32);

struct Empty {};
REALMS_FIELDS(Empty);

// A member renamed since its file was written keeps the file's key; a private one too.
struct Renamed {
    bool showYearResult = false;
    std::int32_t level = 0;
};
// Pairs of member and key. The key must match what the files contain, misspelling included, or
// stored values would no longer be found.
REALMS_KEYED_FIELDS(Renamed, (showYearResult, "showYearRezult"), (level, "level"));

// Has no setter, so a changed value can only have come through the serializer.
class Guarded {
public:
    std::int32_t Get() const { return secret; }

private:
    std::int32_t secret = 4;
    REALMS_KEYED_FRIEND_FIELDS(Guarded, (secret, "valueEcrypted"));
};

namespace {

using engine::json::FromJson;
using engine::json::ToJson;

TEST(Fields, CompactObjectInDeclarationOrderWithEnumsAsNumbers) {
    Deck deck;
    deck.name = "Север";
    deck.cards = {{ArmiesType::VILLAGER, 3, 2}, {ArmiesType::ARCHERS, 0, 1}};
    deck.leader = {ArmiesType::SWORDMAN, 7, 4};
    deck.slots = {5, -1};
    deck.pair = {ArmiesType::ARCHERS, ArmiesType::NONE};
    // Inserted as b, a but expected as a, b: map keys come out sorted, unlike record members.
    deck.weights = {{"b", 0.5f}, {"a", 2.0f}};
    deck.active = true;
    // The float and the double must both print as 0.1; widening the float first would show digits
    // such as 0.10000000149.
    deck.rate = 0.1f;
    deck.played = 0.1;

    const std::string json = ToJson(deck);
    EXPECT_EQ(json,
              R"({"name":"Север","cards":[{"armiesType":1,"cardsCount":3,"level":2},)"
              R"({"armiesType":3,"cardsCount":0,"level":1}],"leader":{"armiesType":2,"cardsCount":7,"level":4},)"
              R"("slots":[5,-1],"pair":[3,0],"weights":{"a":2.0,"b":0.5},"active":true,"rate":0.1,"played":0.1})");
    EXPECT_EQ(FromJson<Deck>(json), deck);
    EXPECT_EQ(FromJson<Deck>(ToJson(deck, true)), deck);
}

TEST(Fields, MembersFollowTheListNotTheAlphabet) {
    const std::string json = ToJson(Wide{});
    // The first 25 characters hold the opening brace and three members, the last 18 hold two
    // members and the closing brace.
    EXPECT_EQ(json.substr(0, 25), R"({"f01":1,"f02":2,"f03":3,)");
    EXPECT_EQ(json.substr(json.size() - 18), R"("f31":31,"f32":32})");
    EXPECT_EQ(engine::json::ToTree(Wide{}).size(), 32u);
    EXPECT_EQ(ToJson(Empty{}), "{}");
}

TEST(Fields, KeyedFieldsWriteAndReadTheirKeysNotTheMemberNames) {
    EXPECT_EQ(ToJson(Renamed{true, 3}), R"({"showYearRezult":true,"level":3})");
    // Both spellings are present with opposite values, so a true result proves that the key was
    // read and the member name ignored.
    const auto back = FromJson<Renamed>(R"({"showYearRezult":true,"showYearResult":false,"level":2})");
    EXPECT_TRUE(back.showYearResult);
    EXPECT_EQ(back.level, 2);
    EXPECT_EQ(ToJson(Guarded{}), R"({"valueEcrypted":4})");
    EXPECT_EQ(FromJson<Guarded>(R"({"valueEcrypted":9})").Get(), 9);
}

TEST(Fields, PrivateFieldsBasesAndTemplates) {
    inner::deeper::Holder holder;
    holder.Set(7);
    EXPECT_EQ(ToJson(holder), R"({"valueEcrypted":82,"key":85})");

    inner::deeper::NamedHolder named;
    // Fills an object that already exists, through the base's list: 82 ^ 85 gives 7 again.
    engine::json::FromJsonOverwrite(R"({"valueEcrypted":82,"key":85})", named);
    EXPECT_EQ(named.Get(), 7);

    inner::deeper::Tagged tagged;
    tagged.tag = "t";
    EXPECT_EQ(ToJson(tagged), R"({"valueEcrypted":0,"key":85,"tag":"t"})");

    // The braces stand, from the outside in, for the box, its vector and one card.
    EXPECT_EQ(ToJson(inner::deeper::Box<std::vector<CardData>>{{{ArmiesType::VILLAGER, 1, 1}}}),
              R"({"value":[{"armiesType":1,"cardsCount":1,"level":1}]})");
}

}  // namespace
}  // namespace realms_test
