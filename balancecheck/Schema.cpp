/*
 * Holds the tables that describe the balance documents and the map file as data: enumerations with
 * their names and values, and records whose fields point at enumerations or at other records.
 * CheckTypes and CheckMembers walk a document alongside these tables, starting from the record
 * that DocumentSpec or MapSpec returns. Specs refer to each other by address, so the tables have
 * static storage and are not changed once built. A new member or enumeration value has to be
 * entered here, or the type check reports it as unknown.
 */
#include "balancecheck/Schema.h"

#include <map>

namespace balancecheck {

// Compares the whole name, case included, and leaves value untouched on false. Digits in quotes
// are not a name: the text "100" fails for the resource kinds although the number 100 is one of
// their values.
bool EnumSpec::Find(const std::string& name, int32_t& value) const {
    for (const auto& [n, v] : values)
        if (n == name) {
            value = v;
            return true;
        }
    return false;
}

bool EnumSpec::Has(int32_t value) const {
    for (const auto& entry : values)
        if (entry.second == value) return true;
    return false;
}

// Falls back to the digits, so a message can still be built for a bad value: among the resource
// kinds 300 gives "IRON" and 350 gives "350".
std::string EnumSpec::NameOf(int32_t value) const {
    for (const auto& [n, v] : values)
        if (v == value) return n;
    return std::to_string(value);
}

// The pointer leads into the record's own vector and holds as long as that vector is unchanged.
// Null is how CheckTypes recognises an unknown member.
const FieldSpec* RecordSpec::Field(const std::string& name) const {
    for (const FieldSpec& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

// The function-local static is built on the first call. The record constants below call these
// functions while they are being initialised, and they keep the address, so the object has to
// exist by then and stay the same one on later calls.
const EnumSpec& ResourceKinds() {
    static const EnumSpec e{"resource kind", {{"GOLD", 100}, {"WOOD", 200}, {"IRON", 300}, {"FOOD", 400}}};
    return e;
}
// Values overlap between enumerations: 100 is CollectGold here and GOLD among the resource kinds.
// A number therefore means something only together with the spec that its field names.
const EnumSpec& TargetKinds() {
    static const EnumSpec e{"target kind",
                            {{"CollectGold", 100}, {"CollectWood", 200}, {"CollectIron", 300}, {"CollectFood", 400},
                             {"AnnualGrowthGold", 500}, {"AnnualGrowthWood", 600}, {"AnnualGrowthIron", 700},
                             {"AnnualGrowthFood", 800}, {"StatePopulation", 900}, {"TakeOverContinent", 1000},
                             {"HoldOutForYears", 1100}}};
    return e;
}
// Names are matched letter by letter, so WHITCH has to stay as spelt for as long as documents use
// it; a respelt entry would make them report an unknown army kind. NONE is a member too, so 0
// passes the type check.
const EnumSpec& ArmyKinds() {
    static const EnumSpec e{"army kind",
                            {{"NONE", 0}, {"VILLAGER", 1}, {"SWORDMAN", 2}, {"ARCHERS", 3}, {"BERSERK", 4},
                             {"WHITCH", 5}, {"MAGE", 6}, {"BOMBER", 7}, {"ARCHMAGE", 8}}};
    return e;
}
const EnumSpec& ChestTypes() {
    static const EnumSpec e{"chest type",
                            {{"NONE", 0}, {"IRON", 1}, {"STEEL", 2}, {"NEFRIT", 3}, {"CRYSTAL", 4}, {"SPIKED", 5}}};
    return e;
}
// The values have gaps, and a number in a gap is a fault: 104 is TAKE_FOOD, 105 is unknown.
const EnumSpec& BoostTypes() {
    static const EnumSpec e{"boost type",
                            {{"TAKE_GOLD", 101}, {"TAKE_WOOD", 102}, {"TAKE_IRON", 103}, {"TAKE_FOOD", 104},
                             {"MULTIPLUY_GOLD", 201}, {"MULTIPLUY_WOOD", 202}, {"MULTIPLUY_IRON", 203},
                             {"MULTIPLUY_FOOD", 204}, {"EVENT_DISABLE", 301}, {"BALANCE_ADD_POPULATION_GROW_RATE", 401},
                             {"AI_INACTIVE", 501}, {"AI_ARMIES_SABOTAGE", 502}}};
    return e;
}

namespace {

using K = TypeSpec::Kind;
TypeSpec Int() { return {K::Int}; }
TypeSpec Float() { return {K::Float}; }
TypeSpec Bool() { return {K::Bool}; }
TypeSpec Text() { return {K::Text}; }
// Keeps the address of the enumeration, which is why the argument must be one of the static
// objects above and not a temporary.
TypeSpec Enum(const EnumSpec& e) { return {K::Enum, &e}; }
// Stores a pointer to the record, not a copy, so the record must live as long as the spec. The
// constants below are ordered so that a record is declared before another one uses it.
TypeSpec Rec(const RecordSpec& r) { return {K::Record, nullptr, &r}; }
// Copies the entry type to the heap, so a temporary may be passed and lists can nest to any depth:
// ListOf(ListOf(Float())) describes [[1, 2], [3, 4]].
TypeSpec ListOf(TypeSpec entry) { return {K::List, nullptr, nullptr, std::make_shared<const TypeSpec>(entry)}; }

// Member names are case-sensitive and not uniform across the records: "Type" with a capital here,
// "type" in kUpgrades, "Value" in kUpgradeParams. They have to match the documents exactly.
const RecordSpec kCost{{{"Type", Enum(ResourceKinds())}, {"value", Int()}}};
// Despite its plural name, "types" holds a single enumeration value; an array there is a type
// fault.
const RecordSpec kTarget{{{"types", Enum(TargetKinds())}, {"target", Int()}}};
const RecordSpec kFour{{{"gold", Int()}, {"wood", Int()}, {"iron", Int()}, {"food", Int()}}};
const RecordSpec kMission{{{"yearsLimit", Int()},
                           {"mapConfigId", Int()},
                           {"isNewMap", Bool()},
                           {"eventsConfigId", Int()},
                           {"markerId", Int()},
                           {"iconId", Int()},
                           {"gems", Int()},
                           {"baseResources", Rec(kFour)},
                           {"baseProduction", Rec(kFour)},
                           {"missions", ListOf(Rec(kTarget))},
                           {"aiConfigsIndex", ListOf(Int())}}};
const RecordSpec kArmiesParam{
    {{"armiesType", Enum(ArmyKinds())}, {"armyPower", Int()}, {"spawnWeight", Float()}, {"cost", Int()}}};
const RecordSpec kAiConfig{{{"waitTime", Int()},
                            {"armyCreateActivity", Int()},
                            {"armyMoveActivity", Int()},
                            {"maxArmies", Int()},
                            {"startGold", Int()},
                            {"goldPerYear", Int()},
                            {"goldGrowRate", Float()},
                            {"buyRegionCoef", Int()},
                            {"armiesParam", ListOf(Rec(kArmiesParam))}}};
const RecordSpec kRegionConfig{{{"regionId", Int()}, {"ownerId", Int()}, {"population", Int()}}};
const RecordSpec kMapConfig{{{"mapIndex", Int()}, {"regionConfig", ListOf(Rec(kRegionConfig))}}};
const RecordSpec kEvent{{{"isActive", Bool()},
                         {"eventId", Int()},
                         {"change", Float()},
                         {"value", Float()},
                         {"text", Text()},
                         {"iconId", Int()}}};
const RecordSpec kUpgradeParams{
    {{"textName", Text()}, {"baseProduction", Int()}, {"addRate", Float()}, {"Value", ListOf(Rec(kCost))}}};
const RecordSpec kUpgrades{{{"type", Enum(ResourceKinds())}, {"updateParams", ListOf(Rec(kUpgradeParams))}}};
const RecordSpec kBoost{{{"name", Text()},
                         {"id", Int()},
                         {"type", Enum(BoostTypes())},
                         {"value", ListOf(Float())},
                         {"iconId", Int()},
                         {"cost", Int()}}};
const RecordSpec kArmiesConfig{{{"armiesType", Enum(ArmyKinds())}, {"Cost", ListOf(Rec(kCost))}}};
const RecordSpec kCardConfig{{{"armiesType", Enum(ArmyKinds())},
                              {"name", Text()},
                              {"basePower", Int()},
                              {"grades", ListOf(Int())},
                              {"gradesCost", ListOf(Int())},
                              {"gradesDiamondCost", ListOf(Int())}}};
const RecordSpec kCardDrop{{{"armiesType", Enum(ArmyKinds())}, {"dropChange", Float()}, {"minCount", Int()}}};
const RecordSpec kChestConfig{{{"chestType", Enum(ChestTypes())},
                               {"minDiamond", Int()},
                               {"maxDiamond", Int()},
                               {"diamondDropChange", Float()},
                               {"maxCards", Int()},
                               {"cardDropConfigs", ListOf(Rec(kCardDrop))},
                               {"secondForOpen", Float()},
                               {"fastOpenMinuteCost", Float()}}};
const RecordSpec kChestDrop{{{"chestType", Enum(ChestTypes())}, {"dropChange", Float()}}};

// The nested lists ask for arrays of numbers and say nothing about their length. That a point has
// two numbers, an outline at least three points and a region three stand points is checked by
// CheckMapRules.
const RecordSpec kMapRegion{{{"id", Int()},
                             {"name", Text()},
                             {"polygon", ListOf(ListOf(Float()))},
                             {"armyPoints", ListOf(ListOf(Float()))},
                             {"neighbours", ListOf(Int())},
                             {"owner", Int()},
                             {"population", Int()}}};
// "rivers" is the one optional field in these tables: a map without it gives no missing-member
// fault, but when present it must be lists of lists of number lists.
const RecordSpec kMap{{{"name", Text()},
                       {"width", Float()},
                       {"height", Float()},
                       {"regions", ListOf(Rec(kMapRegion))},
                       {"rivers", ListOf(ListOf(ListOf(Float()))), true}}};

}  // namespace

// The map is built once and never altered, so the returned pointer stays valid for the rest of the
// run. The map file is not among these documents; its shape comes from MapSpec.
const RecordSpec* DocumentSpec(const std::string& assetName) {
    static const std::map<std::string, RecordSpec> docs = {
        {"MissionListSO", {{{"mission", ListOf(Rec(kMission))}}}},
        {"AiConfigSO", {{{"aiConfigs", ListOf(Rec(kAiConfig))}}}},
        {"MapConfigSO", {{{"mapConfig", ListOf(Rec(kMapConfig))}}}},
        {"EventsConfigSO", {{{"events", ListOf(Rec(kEvent))}}}},
        {"UpgradeConfigSO", {{{"upgrades", ListOf(Rec(kUpgrades))}}}},
        {"BoostConfigSO", {{{"boosts", ListOf(Rec(kBoost))}, {"maxActiveBoost", Int()}}}},
        {"ArmiesConfigSO", {{{"armiesConfigs", ListOf(Rec(kArmiesConfig))}}}},
        {"CardConfigSO", {{{"cardConfig", ListOf(Rec(kCardConfig))}}}},
        {"ChestConfigSO", {{{"chestConfigs", ListOf(Rec(kChestConfig))}, {"chestDropConfigs", ListOf(Rec(kChestDrop))}}}},
    };
    const auto it = docs.find(assetName);
    return it == docs.end() ? nullptr : &it->second;
}

const RecordSpec& MapSpec() { return kMap; }

// The first of each pair is the name DocumentSpec knows, the second is not: "MissionListSO" finds
// a record, its key "MissionConfig" gives null. The order of this list counts, whereas the map in
// DocumentSpec is sorted by name, so loops over the assets should go through here.
const std::vector<std::pair<std::string, std::string>>& AssetsAndKeys() {
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"MissionListSO", "MissionConfig"}, {"AiConfigSO", "AiConfig"},         {"MapConfigSO", "MapConfig"},
        {"EventsConfigSO", "EventConfig"},  {"UpgradeConfigSO", "UpgradeConfig"}, {"BoostConfigSO", "BoostConfig"},
        {"ArmiesConfigSO", "ArmiesConfig"}, {"CardConfigSO", "CardConfig"},     {"ChestConfigSO", "ChestConfig"},
    };
    return list;
}

}  // namespace balancecheck
