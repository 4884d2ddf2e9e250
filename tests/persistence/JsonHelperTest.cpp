/*
 * Pins down the exact text the JSON helpers write and what they accept back. The main helper
 * writes records as JSON but has its own forms for flags, strings and dictionaries, and its reader
 * is looser than its writer. The array and dictionary helpers use separate, simpler shapes with a
 * trailing comma. Because the comparisons are by character, a change in spacing or order fails
 * here.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Support.h"
#include "persistence/JsonHelper.h"

namespace {

using namespace Quarn::Utils::Json;
using test::Card;

TEST(JsonHelperWrite, TextsNumbersFlagsAndCollectionsTakeTheirShapes) {
    EXPECT_EQ(JsonHelper::ToJson(std::string("abc")), "\"abc\"");
    EXPECT_EQ(JsonHelper::ToJson("abc"), "\"abc\"");
    // Text that already begins and ends with quotes is not quoted a second time.
    EXPECT_EQ(JsonHelper::ToJson(std::string("\"abc\"")), "\"abc\"");
    EXPECT_EQ(JsonHelper::ToJson(std::string("a\"b")), "\"a\"b\"");  // nothing escaped
    EXPECT_EQ(JsonHelper::ToJson(2.5f), "2.5");
    EXPECT_EQ(JsonHelper::ToJson(0.1f), "0.1");
    EXPECT_EQ(JsonHelper::ToJson(-3), "-3");
    // Flags are written with a capital letter, unlike JSON's own true; the reader ignores case and
    // so accepts both.
    EXPECT_EQ(JsonHelper::ToJson(true), "True");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Card>{}), "[\n\t]");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Card>{{1, 2, 3}, {4, 5, 6}}),
              "[\n\t{\"armiesType\":1,\"cardsCount\":2,\"level\":3},\n\t{\"armiesType\":4,\"cardsCount\":5,\"level\":6}\n]");
    // A dictionary becomes an array of Key and Value records, in the order of the map.
    EXPECT_EQ(JsonHelper::ToJson(std::map<std::string, int>{{"a", 1}, {"b", 2}}),
              "[\n\t{\"Key\":\"a\",\"Value\":1},\n\t{\"Key\":\"b\",\"Value\":2}\n]");
    const Card* none = nullptr;
    // A null pointer is written as a record of default values, not as null.
    EXPECT_EQ(JsonHelper::ToJson(none), "{\"armiesType\":0,\"cardsCount\":0,\"level\":0}");
}

TEST(JsonHelperRead, BareValuesFlagsRecordsAndDictionariesReadBack) {
    EXPECT_EQ(JsonHelper::FromJson<float>("2.5"), 2.5f);
    // A number can also be read out of an object that wraps it in a single member.
    EXPECT_EQ(JsonHelper::FromJson<int>("{\"v\":7}"), 7);
    EXPECT_EQ(JsonHelper::FromJson<std::string>("as it stands"), "as it stands");
    EXPECT_TRUE(JsonHelper::FromJson<bool>("tRuE"));
    EXPECT_FALSE(JsonHelper::FromJson<bool>("False"));
    // Only the two words are flags, so a number raises. In the same way a fraction raises for an
    // integer instead of being rounded, while empty text gives zero.
    EXPECT_THROW(JsonHelper::FromJson<bool>("1"), JsonError);
    EXPECT_THROW(JsonHelper::FromJson<int>("2.5"), JsonError);
    EXPECT_EQ(JsonHelper::FromJson<int>(""), 0);

    // Field by field; an absent member keeps the default, extra members are ignored.
    const Card card = JsonHelper::FromJson<Card>(R"({"level":4,"armiesType":"2","extra":1})");
    // The text "2" is converted to the number the field needs.
    EXPECT_EQ(card.armiesType, 2);
    EXPECT_EQ(card.cardsCount, 0);
    EXPECT_EQ(card.level, 4);

    // Sends lists nested in a dictionary through writer and reader, including an empty one, which
    // must come back as an entry and not vanish.
    const std::map<std::string, std::vector<Card>> dict{{"deck", {{1, 1, 1}}}, {"empty", {}}};
    const auto back = JsonHelper::FromJson<std::map<std::string, std::vector<Card>>>(JsonHelper::ToJson(dict));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at("deck").at(0).level, 1);
    EXPECT_TRUE(back.at("empty").empty());
    // The key and value come from the first and second member, whatever their names.
    EXPECT_EQ((JsonHelper::FromJson<std::map<std::string, int>>(R"([{"k":"x","v":3}])").at("x")), 3);
}

TEST(JsonHelperRead, TextThatIsNotJsonLogsAndRaises) {
    // The error is expected, so it is kept off the console and only caught by the listener.
    engine::Debug::SetEchoToStderr(false);
    std::vector<std::string> errors;
    engine::Debug::E_LogMessage.Add(&errors, [&](const std::string& text, const std::string&, engine::LogType) {
        errors.push_back(text);
    });
    EXPECT_THROW(JsonHelper::FromJson<Card>("{not json"), JsonError);
    // The listener holds a reference to the local vector, so it must be gone before the test
    // returns.
    engine::Debug::E_LogMessage.Clear();
    EXPECT_EQ(errors, std::vector<std::string>{"[JH] parsing of json failed"});
}

TEST(JsonArrayAndDictionaryHelpers, WriteTheirOwnShapes) {
    // A comma follows each element, the last one too, which strict JSON forbids.
    EXPECT_EQ(JsonArrayHelper::ToJson(std::vector<Card>{{1, 2, 3}}), "[{\"armiesType\":1,\"cardsCount\":2,\"level\":3},]");
    EXPECT_EQ(JsonArrayHelper::ToJson(std::vector<std::string>{"a", "b"}), "[a,b,]");
    EXPECT_EQ(JsonArrayHelper::ToJson(std::vector<int>{}), "[]");
    // The helper's own reader accepts that trailing comma and makes no extra element of it: two go
    // in and two come out.
    const auto cards = JsonArrayHelper::FromJson<Card>(JsonArrayHelper::ToJson(std::vector<Card>{{1, 2, 3}, {4, 5, 6}}));
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1].level, 6);
    // Keys and values stand bare, without quotes, inside square brackets.
    EXPECT_EQ(JsonDictionaryHelper::ToJson(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "[a:1,b:2,]");
}

}  // namespace
