// Parsing documents and reading members of a tree.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "Records.h"

namespace realms_test {
namespace {

using engine::json::GetOr;
using engine::json::Json;
using engine::json::JsonError;
using engine::json::Parse;

// Runs the tree functions on short literal texts: Parse builds a tree, Dump writes it back, Find
// and GetOr look up members, and ToTree and FromTree convert records. Malformed text is judged by
// the position in the error message, a member of the wrong type by the error's path.
TEST(Tree, MalformedTextNamesLineAndColumn) {
    // Columns count from 1 and point at the character that can't continue the text: the 5 after
    // "wood" stands in column 10, and the brace after tru in column 9. Text that ends early is
    // reported one past its end, so the five characters of "[1, 2" give column 6.
    const struct {
        const char* text;
        const char* position;
    } cases[] = {
        {"", "line 1, column 1"},
        {"{\n  \"gold\": 10,\n  \"wood\" 5\n}", "line 3, column 10"},
        {"[1, 2", "line 1, column 6"},
        {"{\"a\":tru}", "line 1, column 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Parse(c.text);
            ADD_FAILURE() << "expected JsonError";
        } catch (const JsonError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.position), std::string::npos) << message;
            EXPECT_NE(message.find("byte"), std::string::npos) << message;
            EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
        }
    }
    CardData card;
    EXPECT_THROW(engine::json::FromJsonOverwrite("{\"level\":", card), JsonError);
}

TEST(Tree, DocumentsKeepTheirMemberOrder) {
    const std::string text = R"({"zeta":1,"alpha":[true,null],"mid":{"b":"x","a":0.1}})";
    // Neither object is in alphabetical order, so a tree that sorted its keys would fail here.
    EXPECT_EQ(engine::json::Dump(Parse(text)), text);
}

TEST(Tree, FindAndGetOrWithDefaults) {
    const Json tree = Parse(R"({"gold":10,"name":null,"card":{"level":4},"cards":[{"level":2}],"bad":"x"})");
    ASSERT_NE(engine::json::Find(tree, "gold"), nullptr);
    EXPECT_EQ(engine::json::Find(tree, "iron"), nullptr);
    // A tree that isn't an object gives null too, not an error.
    EXPECT_EQ(engine::json::Find(Json::array(), "gold"), nullptr);

    EXPECT_EQ(GetOr(tree, "gold", 0), 10);
    EXPECT_EQ(GetOr(tree, "iron", 7), 7);
    // A null member counts as absent and yields the fallback.
    EXPECT_EQ(GetOr<std::string>(tree, "name", "none"), "none");
    // The member is read over the fallback: level 4 comes from the text, SWORDMAN and 5 from the
    // fallback.
    EXPECT_EQ(GetOr(tree, "card", CardData{ArmiesType::SWORDMAN, 5, 1}),
              (CardData{ArmiesType::SWORDMAN, 5, 4}));
    EXPECT_EQ(GetOr(tree, "cards", std::vector<CardData>{}).at(0).level, 2);
    // A value of the wrong type throws; the fallback doesn't hide it.
    try {
        GetOr(tree, "bad", 0);
        ADD_FAILURE() << "expected JsonError";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.path(), "bad");
    }
}

TEST(Tree, RecordsConvertToAndFromTrees) {
    const CardData card{ArmiesType::ARCHERS, 2, 3};
    const Json tree = engine::json::ToTree(card);
    EXPECT_EQ(tree.at("cardsCount"), 2);
    EXPECT_EQ(engine::json::FromTree<CardData>(tree), card);
}

}  // namespace
}  // namespace realms_test
