// The remote documents replace the balance lists as a whole, key by key, and a faulty document
// ends the load at its key without touching the assets from there on.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "balance/BalanceLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTest.h"

namespace {

// Feeds hand-written JSON to a BalanceLoader and checks which balance assets change and what is
// logged. Tests put documents into `remote` under their keys and call LoadConfigs, which fetches
// them through the remoteValue callback and writes into the fixture's own asset members. The log
// handler sorts messages into `errors` and `warnings`, which tests compare by count or word for
// word. GoogleTest builds a new fixture for each test, so state carries over only between loads
// within one test.
class Loading : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
            if (type == engine::LogType::Warning) warnings.push_back(text);
        });
        loader = engine::GameObject::Create("BalanceLoader")->AddComponent<BalanceLoader>();
        loader->missionListSO = &missions;
        loader->AiConfigSO = &ai;
        loader->MapConfigSO = &maps;
        loader->EventConfigSO = &events;
        loader->UpgradeConfig = &upgrades;
        loader->BoostConfig = &boosts;
        loader->ArmiesConfig = &armies;
        loader->CardConfig = &cards;
        loader->ChestConfig = &chests;
        // Looks `remote` up at the moment of the call, so a test may change documents between two
        // loads. An absent key gives an empty string, the same as a document set to "".
        loader->remoteValue = [this](const std::string& key) {
            const auto it = remote.find(key);
            return it == remote.end() ? std::string() : it->second;
        };
        // The shipped state: one record in every list.
        missions.mission = {Mission{}};
        missions.mission[0].gems = 1;
        ai.aiConfigs = {AiConfig{}};
        maps.mapConfig = {MapConfig{}};
        events.events = {EventConfig{}};
        boosts.boosts = {Boost{}};
        boosts.maxActiveBoost = 3;
        chests.chestConfigs = {ChestConfig{}};
        chests.chestDropConfigs = {ChestDropConfig{}};
    }
    void TearDown() override {
        // The engine goes down while the handler is still attached, so messages from the shutdown
        // find a live fixture. The handler captures `this` and has to be gone before the fixture
        // is destroyed.
        engine::Engine::Shutdown();
        engine::Debug::E_LogMessage.Remove(this);
    }

    std::map<std::string, std::string> remote;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    BalanceLoader* loader = nullptr;
    MissionListSO missions;
    AiConfigSO ai;
    MapConfigSO maps;
    EventsConfigSO events;
    UpgradeConfigSO upgrades;
    BoostConfigSO boosts;
    ArmiesConfigSO armies;
    CardConfigSO cards;
    ChestConfigSO chests;
};

TEST_F(Loading, OnlyTheKeysPresentReplaceTheirLists) {
    // Two records replace the single shipped one. The second leaves maxArmies out, and its 0 shows
    // that a record takes nothing from the one before it, which has 7.
    remote["AiConfig"] = R"({"aiConfigs": [{"waitTime": 4, "maxArmies": 7}, {"waitTime": 5}]})";
    loader->LoadConfigs();
    ASSERT_EQ(ai.aiConfigs.size(), 2u);
    EXPECT_EQ(ai.aiConfigs[0].waitTime, 4);
    EXPECT_EQ(ai.aiConfigs[1].maxArmies, 0) << "a missing member reads as the field's default";
    EXPECT_EQ(missions.mission.size(), 1u);
    EXPECT_EQ(missions.mission[0].gems, 1);
    EXPECT_EQ(boosts.maxActiveBoost, 3);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Loading, EmptyOrMissingListsKeepTheAsset) {
    // Three ways for a document to bring no records: an empty array, an object without the list,
    // and an empty string. Each leaves the one record from SetUp in place.
    remote["MissionConfig"] = R"({"mission": []})";
    remote["MapConfig"] = R"({})";
    remote["EventConfig"] = "";
    loader->LoadConfigs();
    EXPECT_EQ(missions.mission.size(), 1u);
    EXPECT_EQ(maps.mapConfig.size(), 1u);
    EXPECT_EQ(events.events.size(), 1u);
}

TEST_F(Loading, TheBoostDocumentAlwaysSetsTheSelectionLimit) {
    // The limit and the list follow different rules. Without `boosts` the list stays at one record
    // while the limit goes from 3 to 5; without `maxActiveBoost` the list grows to two and the
    // limit drops to 0, not back to 3.
    remote["BoostConfig"] = R"({"maxActiveBoost": 5})";
    loader->LoadConfigs();
    EXPECT_EQ(boosts.maxActiveBoost, 5);
    EXPECT_EQ(boosts.boosts.size(), 1u);
    remote["BoostConfig"] = R"({"boosts": [{"name": "a"}, {"name": "b"}]})";
    loader->LoadConfigs();
    EXPECT_EQ(boosts.maxActiveBoost, 0) << "missing: 0";
    EXPECT_EQ(boosts.boosts.size(), 2u);
}

TEST_F(Loading, TheChestDocumentReplacesBothListsOnlyWithChests) {
    // `chestConfigs` decides for both lists: two drop records without a chest change nothing. One
    // chest without drops then replaces both, which leaves the drop list empty.
    remote["ChestConfig"] = R"({"chestDropConfigs": [{"chestType": 2}, {"chestType": 3}]})";
    loader->LoadConfigs();
    EXPECT_EQ(chests.chestDropConfigs.size(), 1u) << "no chests: nothing replaced";
    remote["ChestConfig"] = R"({"chestConfigs": [{"chestType": 1, "maxCards": 4}]})";
    loader->LoadConfigs();
    EXPECT_EQ(chests.chestConfigs[0].maxCards, 4);
    EXPECT_TRUE(chests.chestDropConfigs.empty()) << "the drop list as the document has it";
}

TEST_F(Loading, ASecondFetchLoadsOverTheFirst) {
    remote["MissionConfig"] = R"({"mission": [{"gems": 7}]})";
    loader->LoadConfigs();
    // Appending would leave three records with gems 7 in front; two records starting with 8 prove
    // the earlier list was discarded.
    remote["MissionConfig"] = R"({"mission": [{"gems": 8}, {"gems": 9}]})";
    loader->LoadConfigs();
    ASSERT_EQ(missions.mission.size(), 2u);
    EXPECT_EQ(missions.mission[0].gems, 8);
}

TEST_F(Loading, AFaultyDocumentEndsTheLoadAtItsKey) {
    struct Case {
        const char* name;
        const char* document;
    };
    // Each document breaks at another depth: the text itself, a member deep inside a record, the
    // list, and the root. All must end the same way.
    const Case cases[] = {
        {"not JSON", "{\"mapConfig\": [ oops"},
        {"a member of the wrong type", R"({"mapConfig": [{"mapIndex": 0, "regionConfig": [{"regionId": "one"}]}]})"},
        {"a list that is not an array", R"({"mapConfig": 5})"},
        {"not an object", R"([1, 2])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // The case before has left two AI records behind, so the lists go back to one record each.
        ai.aiConfigs = {AiConfig{}};
        maps.mapConfig = {MapConfig{}};
        events.events = {EventConfig{}};
        remote = {{"AiConfig", R"({"aiConfigs": [{}, {}]})"},
                  {"MapConfig", c.document},
                  {"EventConfig", R"({"events": [{}, {}, {}]})"}};
        loader->LoadConfigs();
        EXPECT_EQ(ai.aiConfigs.size(), 2u) << "the key before it is loaded";
        EXPECT_EQ(maps.mapConfig.size(), 1u) << "the faulty one is not half loaded";
        // Size alone proves little for the wrong-type case, whose document also holds one map.
        // That map lists a region, so an empty regionConfig shows the record is still the one set
        // above.
        EXPECT_EQ(maps.mapConfig[0].regionConfig.size(), 0u);
        EXPECT_EQ(events.events.size(), 1u) << "the keys after it keep theirs";
        // The skipped keys log nothing of their own. The assert also guards errors[0] below.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"MapConfig\""), std::string::npos) << errors[0];
    }
}

// Every enumeration of the balance takes its members' names as well as their numbers; a name
// that is none of them logs one line with the member path and reads as the field's default,
// and the rest of the document and the documents after it load.
TEST_F(Loading, EnumerationsTakeNamesAndAnUnknownNameReadsAsTheDefault) {
    remote["MissionConfig"] = R"({"mission": [{"gems": 2, "missions": [{"types": "CollectIron", "target": 5}]}]})";
    remote["AiConfig"] = R"({"aiConfigs": [{"maxArmies": 4, "armiesParam": [
        {"armiesType": "ARCHMAGE", "cost": 9}, {"armiesType": "COPPER", "cost": 7}, {"armiesType": 2}]}]})";
    remote["UpgradeConfig"] = R"({"upgrades": [{"type": "IRON", "updateParams": [{"Value": [{"Type": "WOOD", "value": 3}]}]}]})";
    remote["BoostConfig"] = R"({"boosts": [{"type": "AI_ARMIES_SABOTAGE"}, {"type": "iron"}], "maxActiveBoost": 2})";
    remote["ChestConfig"] = R"({"chestConfigs": [{"chestType": "NEFRIT", "cardDropConfigs": [{"armiesType": "MAGE"}]}],
        "chestDropConfigs": [{"chestType": "SPIKED", "dropChange": 0.5}]})";
    loader->LoadConfigs();
    EXPECT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(missions.mission[0].missions[0].types, MissionType::CollectIron);
    const std::vector<ArmiesParam>& kinds = ai.aiConfigs.at(0).armiesParam;
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0].armiesType, ArmiesType::ARCHMAGE);
    EXPECT_EQ(kinds[1].armiesType, ArmiesType::NONE) << "unknown: the default";
    EXPECT_EQ(kinds[1].cost, 7) << "the rest of the record loads";
    EXPECT_EQ(kinds[2].armiesType, ArmiesType::SWORDMAN);
    EXPECT_EQ(upgrades.upgrades.at(0).type, EFactoryType::IRON);
    EXPECT_EQ(upgrades.upgrades[0].updateParams.at(0).Value.at(0).Type, EFactoryType::WOOD);
    EXPECT_EQ(boosts.boosts.at(0).type, EBoostType::AI_ARMIES_SABOTAGE);
    EXPECT_EQ(boosts.boosts.at(1).type, EBoostType{0}) << "names match case";
    EXPECT_EQ(chests.chestConfigs.at(0).chestType, ChestType::NEFRIT);
    EXPECT_EQ(chests.chestConfigs[0].cardDropConfigs.at(0).armiesType, ArmiesType::MAGE);
    EXPECT_EQ(chests.chestDropConfigs.at(0).chestType, ChestType::SPIKED);
    // Compares the whole list, so a warning about an accepted name would fail too. Lines come in
    // load order, and paths count from 0: armiesParam[1] is the second army.
    EXPECT_EQ(warnings, (std::vector<std::string>{
        R"([JSON] aiConfigs[0].armiesParam[1].armiesType: "COPPER" is not a name of this enumeration; left at the field's default)",
        R"([JSON] boosts[1].type: "iron" is not a name of this enumeration; left at the field's default)"}));

    // Replaces the whole map, so the other keys now read as empty and only the card document can
    // fail. `errors` was empty until here, hence the count of one.
    remote = {{"CardConfig", R"({"cardConfig": [{"armiesType": true}]})"}};
    loader->LoadConfigs();
    ASSERT_EQ(errors.size(), 1u) << "neither a number nor a name is still a faulty document";
    EXPECT_NE(errors[0].find("cardConfig[0].armiesType"), std::string::npos) << errors[0];
}

// A negative price would pay the player for buying, a negative rate or income runs a rule
// backwards: each reads as 0 with one line naming it, and everything else of the document loads.
TEST_F(Loading, NegativePricesAndRatesReadAsZeroWithOneLineEach) {
    remote["AiConfig"] = R"({"aiConfigs": [{"maxArmies": 5, "goldPerYear": -10, "goldGrowRate": -1.5,
        "armiesParam": [{"armiesType": 1, "cost": -1, "spawnWeight": 1}]}]})";
    // The first price is valid and the second is not: 50 must stay while -5 becomes 0, so the
    // correction works on the field and keeps the record around it.
    remote["UpgradeConfig"] = R"({"upgrades": [{"type": 100, "updateParams": [{"addRate": 0.2,
        "Value": [{"Type": 100, "value": 50}, {"Type": 200, "value": -5}]}]}]})";
    remote["BoostConfig"] = R"({"boosts": [{"name": "a", "cost": -3}], "maxActiveBoost": 2})";
    loader->LoadConfigs();
    ASSERT_EQ(ai.aiConfigs.size(), 1u);
    EXPECT_EQ(ai.aiConfigs[0].goldPerYear, 0);
    EXPECT_EQ(ai.aiConfigs[0].goldGrowRate, 0.0f);
    EXPECT_EQ(ai.aiConfigs[0].maxArmies, 5);
    EXPECT_EQ(ai.aiConfigs[0].armiesParam[0].cost, -1) << "-1 is \"never raised\", not a price";
    ASSERT_EQ(upgrades.upgrades.size(), 1u);
    EXPECT_EQ(upgrades.upgrades[0].updateParams[0].Value[0].value, 50);
    EXPECT_EQ(upgrades.upgrades[0].updateParams[0].Value[1].value, 0);
    EXPECT_FLOAT_EQ(upgrades.upgrades[0].updateParams[0].addRate, 0.2f);
    EXPECT_EQ(boosts.boosts[0].cost, 0);
    EXPECT_EQ(boosts.maxActiveBoost, 2);
    // Four corrected values give four lines, in load order. The army's cost of -1 has none because
    // it is kept.
    EXPECT_EQ(warnings, (std::vector<std::string>{
        R"([BalanceLoader] "AiConfig" aiConfigs[0].goldPerYear -10 is below 0: read as 0)",
        R"([BalanceLoader] "AiConfig" aiConfigs[0].goldGrowRate -1.5 is below 0: read as 0)",
        R"([BalanceLoader] "UpgradeConfig" upgrades[0].updateParams[0].Value[1].value -5 is below 0: read as 0)",
        R"([BalanceLoader] "BoostConfig" boosts[0].cost -3 is below 0: read as 0)"}));
    EXPECT_TRUE(errors.empty());
}

// A list past its bound in the range table refuses that one document; the others load.
TEST_F(Loading, AListPastItsBoundRefusesTheDocumentWithOneLine) {
    const std::vector<Boost> before = boosts.boosts;
    // The limit stands before the long list, so a loader that stored members as it read them would
    // already have set it to 2 on reaching the bound.
    std::string many = R"({"maxActiveBoost": 2, "boosts": [)";
    for (int i = 0; i < 12000; ++i) many += std::string(i ? "," : "") + R"({"id": )" + std::to_string(i) + R"(, "cost": 5})";
    remote["BoostConfig"] = many + "]}";
    remote["ArmiesConfig"] = R"({"armiesConfigs": [{"armiesType": 1}]})";
    loader->LoadConfigs();
    EXPECT_EQ(boosts.boosts.size(), before.size());
    EXPECT_NE(boosts.maxActiveBoost, 2) << "nothing of a refused document is taken";
    EXPECT_EQ(errors, (std::vector<std::string>{
        R"([BalanceLoader] Document "BoostConfig" refused: boosts holds 12000 records, at most 200)"}));
    // Unlike a faulty document, which ends the load, a refused one is passed over and the keys
    // after it are still read.
    EXPECT_EQ(armies.armiesConfigs.size(), 1u) << "the next document still loads";
}

TEST_F(Loading, VersionCheck) {
    // An empty list accepts no version. A match need not stand first: here the running version is
    // second.
    EXPECT_FALSE(BalanceLoader::IsValideVersion({}));
    EXPECT_TRUE(BalanceLoader::IsValideVersion({"0.0.1", engine::Application::version()}));
}

}  // namespace
