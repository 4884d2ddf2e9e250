// The JSON keys of the nine balance documents. The shipped assets and the remote documents are
// written with these keys; renaming a member must never change them, so every document is
// compared with its text here: the asset with one sample record (each record type once, every
// member set), and the remote document's container read from that text and written back.

#include <gtest/gtest.h>

#include <string>

#include "balance/BalanceLoader.h"
#include "campaign/MapTemplate.h"
#include "engine/json/Serializer.h"

namespace {

using engine::json::FromJson;
using engine::json::ToJson;

// The asset's text is the golden one, and the remote container reads and writes it unchanged.
template <typename Wrapper, typename Asset>
void ExpectWire(const Asset& asset, const std::string& golden) {
    // Whole strings are compared, so the order of the members and the way numbers are printed
    // count as much as the key names.
    EXPECT_EQ(asset.ToJson(), golden);
    // A key the container fails to read leaves its member at the default, so the text written back
    // differs from the golden one wherever the sample value is not that default.
    EXPECT_EQ(ToJson(FromJson<Wrapper>(golden)), golden);
}

TEST(WireNames, MissionConfig) {
    MissionListSO so;
    Mission m;
    m.yearsLimit = 20;
    m.mapConfigId = 1;
    m.isNewMap = true;
    m.eventsConfigId = 2;
    m.markerId = 3;
    m.iconId = 4;
    m.gems = 5;
    // The two groups use different numbers for each resource, so a swapped pair, or production
    // written in place of stock, changes the text.
    m.baseResources = {10, 11, 12, 13};
    m.baseProduction = {20, 21, 22, 23};
    // The kind is written as its number under the key "types": CollectIron comes out as 300.
    m.missions = {{MissionType::CollectIron, 500}};
    m.aiConfigsIndex = {0, 1};
    so.mission = {m};
    ExpectWire<BalanceLoader::MissionConfWrapper>(so,
              R"({"mission":[{"yearsLimit":20,"mapConfigId":1,"isNewMap":true,"eventsConfigId":2,"markerId":3,)"
              R"("iconId":4,"gems":5,"baseResources":{"gold":10,"wood":11,"iron":12,"food":13},)"
              R"("baseProduction":{"gold":20,"wood":21,"iron":22,"food":23},"missions":[{"types":300,)"
              R"("target":500}],"aiConfigsIndex":[0,1]}]})");
}

TEST(WireNames, AiConfig) {
    AiConfigSO so;
    // The values are given by position, so reordering the members of AiConfig shifts them without
    // changing a name. 1.05f must print as 1.05 and not as 1.0499999523162842, which is what it
    // becomes when widened to double.
    so.aiConfigs = {AiConfig{2, 6, 50, 10, 100, 1000, 1.05f, 50, {ArmiesParam{ArmiesType::VILLAGER, 100, 0.5f, 1000}}}};
    ExpectWire<BalanceLoader::AiConfWraper>(so,
              R"({"aiConfigs":[{"waitTime":2,"armyCreateActivity":6,"armyMoveActivity":50,"maxArmies":10,)"
              R"("startGold":100,"goldPerYear":1000,"goldGrowRate":1.05,"buyRegionCoef":50,)"
              R"("armiesParam":[{"armiesType":1,"armyPower":100,"spawnWeight":0.5,"cost":1000}]}]})");
}

TEST(WireNames, MapConfig) {
    MapConfigSO so;
    so.mapConfig = {MapConfig{2, {RegionConfig{7, 1, 30000}}}};
    ExpectWire<BalanceLoader::MapConfWraper>(so,
              R"({"mapConfig":[{"mapIndex":2,"regionConfig":[{"regionId":7,"ownerId":1,"population":30000}]}]})");
}

TEST(WireNames, EventConfig) {
    EventsConfigSO so;
    // 0.25 is exact in binary but 0.1f is not, so this record also depends on floats being written
    // in their short form.
    so.events = {EventConfig{true, 3, 0.1f, 0.25f, "Fire", 6}};
    ExpectWire<BalanceLoader::EventConfWraper>(so,
              R"({"events":[{"isActive":true,"eventId":3,"change":0.1,"value":0.25,"text":"Fire","iconId":6}]})");
}

TEST(WireNames, UpgradeConfig) {
    UpgradeConfigSO so;
    // Upper and lower case matter: the outer record has "type" and the cost inside has "Type",
    // while the list is "Value" and the amount "value".
    so.upgrades = {Upgrades{EFactoryType::WOOD, {UpgradeParams{"Sawmill", 40, 0.1f, {cost{EFactoryType::GOLD, 300}}}}}};
    ExpectWire<BalanceLoader::UpgradeConfWrapper>(so,
              R"({"upgrades":[{"type":200,"updateParams":[{"textName":"Sawmill","baseProduction":40,)"
              R"("addRate":0.1,"Value":[{"Type":100,"value":300}]}]}]})");
}

TEST(WireNames, BoostConfig) {
    BoostConfigSO so;
    // The value list holds floats, so its whole number 2 is written as 2.0; the integers iconId
    // and cost get no fraction.
    so.boosts = {Boost{"Sabotage", 9, EBoostType::AI_ARMIES_SABOTAGE, {0.5f, 2}, 4, 30}};
    // This member stands beside the list at the top of the document, so the remote container has
    // to carry it too.
    so.maxActiveBoost = 3;
    ExpectWire<BalanceLoader::BoostConfWrapper>(so,
              R"({"boosts":[{"name":"Sabotage","id":9,"type":502,"value":[0.5,2.0],"iconId":4,"cost":30}],)"
              R"("maxActiveBoost":3})");
}

TEST(WireNames, ArmiesConfig) {
    ArmiesConfigSO so;
    // "Cost" and "Type" are capitalised here while "value" is not. IRON is written as 300.
    so.armiesConfigs = {ArmiesConfig{ArmiesType::ARCHERS, {cost{EFactoryType::IRON, 25}}}};
    ExpectWire<BalanceLoader::ArmiesConfWrapper>(so,
              R"({"armiesConfigs":[{"armiesType":3,"Cost":[{"Type":300,"value":25}]}]})");
}

TEST(WireNames, CardConfig) {
    CardConfigSO so;
    // The three lists have the same length but different numbers, so exchanging two of them shows
    // in the text.
    so.cardConfig = {CardConfig{ArmiesType::MAGE, "Mage", 900, {10, 20}, {2, 4}, {5, 10}}};
    ExpectWire<BalanceLoader::CardConfigWrapper>(so,
              R"({"cardConfig":[{"armiesType":6,"name":"Mage","basePower":900,"grades":[10,20],"gradesCost":[2,)"
              R"(4],"gradesDiamondCost":[5,10]}]})");
}

TEST(WireNames, ChestConfig) {
    ChestConfigSO so;
    // 3600 and 2 are expected as 3600.0 and 2.0: these two members are floating point, unlike the
    // diamond and card counts.
    so.chestConfigs = {ChestConfig{ChestType::STEEL, 1, 5, 0.5f, 4, {CardDropConfig{ArmiesType::BERSERK, 0.3f, 1}}, 3600, 2}};
    // The second list of the same document. Its "dropChange" is also a key of the card rows above,
    // each with its own value.
    so.chestDropConfigs = {ChestDropConfig{ChestType::IRON, 0.4f}};
    ExpectWire<BalanceLoader::ChestConfigWrapper>(so,
              R"({"chestConfigs":[{"chestType":2,"minDiamond":1,"maxDiamond":5,"diamondDropChange":0.5,)"
              R"("maxCards":4,"cardDropConfigs":[{"armiesType":4,"dropChange":0.3,"minCount":1}],)"
              R"("secondForOpen":3600.0,"fastOpenMinuteCost":2.0}],"chestDropConfigs":[{"chestType":1,)"
              R"("dropChange":0.4}]})");
}

// The map templates under assets/maps are read with the same serializer.
TEST(WireNames, MapTemplateFile) {
    MapTemplate map;
    map.name = "Isle";
    map.width = 1080;
    map.height = 900;
    // Points are written as pairs in square brackets, without x and y keys. The rivers are left
    // unset and must still appear as an empty list.
    map.regions = {MapRegion{3, "North", {{0, 0}, {10, 0}, {5, 8}}, {{1, 1}, {2, 2}, {3, 3}}, {4}, 1, 20000}};
    const std::string golden =
        R"({"name":"Isle","width":1080.0,"height":900.0,"regions":[{"id":3,"name":"North",)"
        R"("polygon":[[0.0,0.0],[10.0,0.0],[5.0,8.0]],"armyPoints":[[1.0,1.0],[2.0,2.0],[3.0,3.0]],)"
        R"("neighbours":[4],"owner":1,"population":20000}],"rivers":[]})";
    EXPECT_EQ(ToJson(map), golden);
    // The template has no separate remote container, so the same type is read and written back.
    EXPECT_EQ(ToJson(FromJson<MapTemplate>(golden)), golden);
}

}  // namespace
