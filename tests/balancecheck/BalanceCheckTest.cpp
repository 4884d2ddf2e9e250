// `realms check-balance`: the shipped assets and the example remote document pass; each rule,
// broken once in a copy of the shipped assets, gives its fault line and exit status 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Cli.h"
#include "balance/AssetsFolder.h"
#include "balance/BalanceLoader.h"
#include "engine/core/Debug.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Runs the check-balance command inside the test process and judges it by its exit status and by
// the text it prints. Copy lays out a fresh assets tree in a folder named after the test, Edit or
// a direct write then breaks something in it, and Run leaves the captured streams in out and err.
// Run overwrites both strings, so assertions about one call must come before the next. The table
// tests copy again for each row, so a fault never carries over to the next row. The last test also
// hands one remote document to BalanceLoader and compares its warnings with the command's report.
class CheckBalance : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests of this suite running in parallel
        // processes do not disturb each other. Two runs of the same test with the same seed would
        // share a folder.
        dir = fs::temp_directory_path() / ("realms_check_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name. The folder itself is
        // not created here: until Copy is called, dir does not exist.
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A fresh copy of the shipped assets.
    void Copy() {
        // A test may call Copy several times. Without this wipe, earlier edits and extra files
        // would survive, and fs::copy with its default options reports an error when a target file
        // already exists.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // With default options fs::copy takes the files directly inside a directory but does not
        // descend into subfolders. The art folder is left out, and the test that needs it adds it
        // after Copy.
        fs::copy(AssetsFolder() / "balance", dir / "balance");
        fs::copy(AssetsFolder() / "maps", dir / "maps");
        fs::copy(AssetsFolder() / "tutorial", dir / "tutorial");
    }
    // The path is relative to dir. Text that is not JSON makes parse throw, which fails the test
    // at this point. The ordered JSON type keeps members in file order, so Save writes them back
    // in the same order.
    json Load(const std::string& file) {
        std::ifstream in(dir / file);
        return json::parse(in);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and is
    // complete before a following Run reads it.
    void Save(const std::string& file, const json& doc) { std::ofstream(dir / file) << doc.dump(2); }
    // The file is rewritten only after the change has returned. In a change, operator[] with an
    // unknown member name adds that member instead of failing, which is how the yearLimit case
    // makes its stray member; a mistyped name in a new case would do the same unnoticed.
    void Edit(const std::string& file, const std::function<void(json&)>& change) {
        json doc = Load(file);
        change(doc);
        Save(file, doc);
    }
    // The arguments are taken by value, so putting the command name in front leaves the caller's
    // list alone.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "check-balance");
        // Both streams are captured before the command starts. GoogleTest allows one capture per
        // stream at a time, so each must be fetched before the next Run begins.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = app::RunCli(args);
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    fs::path dir;
    std::string out, err;
};

TEST_F(CheckBalance, ShippedAssetsAndTheExampleRemoteDocumentPass) {
    EXPECT_EQ(Run({}), 0) << out;
    // A passing check prints nothing to standard output, so adding a success line there would fail
    // this.
    EXPECT_TRUE(out.empty()) << out;
    EXPECT_EQ(Run({"--remote", (AssetsFolder() / "remote" / "example.json").string()}), 0) << out;
    EXPECT_EQ(Run({"--remote", (AssetsFolder() / "remote_config.json").string()}), 0) << out;
}

TEST_F(CheckBalance, EachBrokenRuleIsOneLineNamingFileAndPath) {
    // Map files are reported with their folder, while documents from the balance folder are
    // reported by file name alone. That is why the map cases can use m0 both as the file to edit
    // and as the start of the expected line.
    const std::string m0 = "maps/map_00_green_vale.json";
    // Each row holds a file, one change to it and the text the output must contain. Where the rest
    // of a line does not matter the text stops early, as in "the chest chances add up to", which
    // leaves out the sum. The line can name a different document from the edited one: renaming a
    // card's army kind is reported against the army that lost its card.
    const struct {
        std::string file;
        std::function<void(json&)> change;
        std::string line;
    } cases[] = {
        {"balance/MissionListSO.json", [](json& d) { d["mission"][3]["missions"][0]["types"] = 42; },
         "MissionListSO.json: mission[3].missions[0].types: unknown target kind 42"},
        {"balance/MissionListSO.json", [](json& d) { d["mission"][0]["gems"] = "ten"; },
         "MissionListSO.json: mission[0].gems: expected a whole number, found \"ten\""},
        {"balance/MissionListSO.json", [](json& d) { d["mission"][0]["yearLimit"] = 3; },
         "MissionListSO.json: mission[0].yearLimit: unknown member"},
        {"balance/MissionListSO.json", [](json& d) { d["mission"][1]["mapConfigId"] = 500; },
         "MissionListSO.json: mission[1].mapConfigId: map config 500 does not exist"},
        {"balance/MissionListSO.json", [](json& d) { d["mission"][2]["aiConfigsIndex"][0] = 77; },
         "MissionListSO.json: mission[2].aiConfigsIndex[0]: rival settings 77 do not exist"},
        {"balance/MapConfigSO.json", [](json& d) { d["mapConfig"][0]["mapIndex"] = 40; },
         "MapConfigSO.json: mapConfig[0].mapIndex: map 40 does not exist"},
        {"balance/MapConfigSO.json", [](json& d) { d["mapConfig"][0]["regionConfig"][0]["regionId"] = 99; },
         "MapConfigSO.json: mapConfig[0].regionConfig[0].regionId: region 99 is not on map 0"},
        {"balance/EventsConfigSO.json", [](json& d) { d["events"][6]["eventId"] = 70; },
         "EventsConfigSO.json: events: no record for event id 7, which Event_Plague takes"},
        {"balance/EventsConfigSO.json", [](json& d) { d["events"][0]["change"] = -0.1; },
         "EventsConfigSO.json: events[0].change: negative weight"},
        {"balance/BoostConfigSO.json", [](json& d) { d["boosts"][4]["value"][0] = 42; },
         "BoostConfigSO.json: boosts[4].value[0]: event id 42 does not exist"},
        {"balance/CardConfigSO.json", [](json& d) { d["cardConfig"][3]["armiesType"] = "BOMBER"; },
         "ArmiesConfigSO.json: armiesConfigs[3].armiesType: no card config for army kind BERSERK"},
        {"balance/CardConfigSO.json", [](json& d) { d["cardConfig"][1]["gradesCost"].erase(0); },
         "CardConfigSO.json: cardConfig[1].gradesCost: has 2 entries, grades has 3"},
        {"balance/ChestConfigSO.json", [](json& d) { d["chestConfigs"][0]["diamondDropChange"] = 1.5; },
         "ChestConfigSO.json: chestConfigs[0].diamondDropChange: a probability above 1: 1.5"},
        {"balance/ChestConfigSO.json", [](json& d) { d["chestDropConfigs"][0]["dropChange"] = 0.9; },
         "ChestConfigSO.json: chestDropConfigs: the chest chances add up to"},
        {"balance/ChestConfigSO.json",
         [](json& d) {
             // Zero is not a negative weight, so the rows pass one by one and the fault lies in
             // their sum.
             for (json& row : d["chestConfigs"][1]["cardDropConfigs"]) row["dropChange"] = 0;
         },
         "ChestConfigSO.json: chestConfigs[1].cardDropConfigs: the card weights add up to 0"},
        {"balance/AiConfigSO.json", [](json& d) { d["aiConfigs"][0]["armiesParam"][0]["spawnWeight"] = -1; },
         "AiConfigSO.json: aiConfigs[0].armiesParam[0].spawnWeight: negative weight"},
        {m0, [](json& d) { d["regions"][0]["neighbours"] = json::array({2, 3, 4, 5, 6}); },
         m0 + ": regions[0].neighbours"},  // a one-way link
        {m0, [](json& d) { d["regions"][1]["id"] = 1; }, m0 + ": regions[1].id: region id 1 is used twice"},
        {m0, [](json& d) { d["regions"][2]["armyPoints"][1] = json::array({5000, 5000}); },
         m0 + ": regions[2].armyPoints[1]: the stand point lies outside the region"},
        {m0, [](json& d) { std::swap(d["regions"][0]["polygon"][0], d["regions"][0]["polygon"][1]); },
         m0 + ": regions[0].polygon: the outline crosses itself"},
        {m0,
         [](json& d) {
             // With no links at all, only region 1 is reached from region 1. The first region
             // reported is then the next in the list, regions[1] with id 2.
             for (json& r : d["regions"]) r["neighbours"] = json::array();
         },
         m0 + ": regions[1]: region 2 \"Kingley\" cannot be reached from region 1 \"Wyvernholt\""},
        {m0,
         [](json& d) {
             // Roseshire (4) loses its links both ways.
             for (json& r : d["regions"]) {
                 // Region 4 must vanish from the other regions' lists as well as lose its own,
                 // otherwise one-way links would remain. A list of 2, 4, 5 becomes 2, 5. Ids start
                 // at 1 and indexes at 0, so id 4 is reported as regions[3].
                 json kept = json::array();
                 for (const json& n : r["neighbours"])
                     if (n != 4) kept.push_back(n);
                 r["neighbours"] = r["id"] == 4 ? json::array() : kept;
             }
         },
         m0 + ": regions[3]: region 4 \"Roseshire\" cannot be reached from region 1 \"Wyvernholt\""},
        // Missing members, in a mission, a map config, a nested record and a map.
        {"balance/MissionListSO.json", [](json& d) { d["mission"][0].erase("yearsLimit"); },
         "MissionListSO.json: mission[0].yearsLimit: missing member"},
        {"balance/MissionListSO.json", [](json& d) { d["mission"][5].erase("baseResources"); },
         "MissionListSO.json: mission[5].baseResources: missing member"},
        {"balance/MissionListSO.json", [](json& d) { d["mission"][5]["baseProduction"].erase("food"); },
         "MissionListSO.json: mission[5].baseProduction.food: missing member"},
        {"balance/MapConfigSO.json", [](json& d) { d["mapConfig"][2].erase("mapIndex"); },
         "MapConfigSO.json: mapConfig[2].mapIndex: missing member"},
        {"balance/AiConfigSO.json", [](json& d) { d["aiConfigs"][1]["armiesParam"][0].erase("cost"); },
         "AiConfigSO.json: aiConfigs[1].armiesParam[0].cost: missing member"},
        {m0, [](json& d) { d["regions"][2].erase("name"); }, m0 + ": regions[2].name: missing member"},
        // Targets no play meets within the limit, or every start meets.
        {"balance/MissionListSO.json",
         [](json& d) {
             // The limit and the target are both set here, so the case does not depend on the
             // shipped values: year 20 lies beyond a limit of 12 years.
             d["mission"][1]["yearsLimit"] = 12;
             d["mission"][1]["missions"][0] = {{"types", 1100}, {"target", 20}};
         },
         "MissionListSO.json: mission[1].missions[0].target: holding out to year 20 cannot be met within the 12-year limit"},
        {"balance/MissionListSO.json", [](json& d) { d["mission"][0]["missions"][0]["target"] = -5; },
         "MissionListSO.json: mission[0].missions[0].target: negative target -5"},
        {"balance/MissionListSO.json", [](json& d) { d["mission"][9]["missions"][0]["target"] = 0; },
         "MissionListSO.json: mission[9].missions[0].target: a takeover target is 1, found 0"},
        // The tutorial's documents.
        {"tutorial/MapConfigSO.json", [](json& d) { d["mapConfig"][0]["mapIndex"] = 40; },
         "tutorial/MapConfigSO.json: mapConfig[0].mapIndex: map 40 does not exist"},
        {"tutorial/MissionListSO.json", [](json& d) { d["mission"][0]["missions"][0]["types"] = "TakeOver"; },
         "tutorial/MissionListSO.json: mission[0].missions[0].types: unknown target kind TakeOver"},
        {"tutorial/MissionListSO.json", [](json& d) { d["mission"][0].erase("baseResources"); },
         "tutorial/MissionListSO.json: mission[0].baseResources: missing member"},
        {"balance/UpgradeConfigSO.json", [](json& d) { d["upgrades"][0]["type"] = "SILVER"; },
         "UpgradeConfigSO.json: upgrades[0].type: unknown resource kind SILVER"},
    };
    // The checks in this loop are EXPECT, so one failing row does not stop the others, and the
    // trace names the row by its expected line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Copy();
        Edit(c.file, c.change);
        EXPECT_EQ(Run({dir.string()}), 1);
        // This searches the whole output for a substring, so further fault lines caused by the
        // same change do not fail the row.
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
    }
}

// With the art folder beside the balance, the events' icon ids, the missions' marker and icon
// ids and every art file the index lists are checked.
TEST_F(CheckBalance, IconIdsNameArtThatExists) {
    // List positions count from 0: the events list has 10 entries, so 9 is the last valid icon and
    // 10 the first invalid one. The last row shortens a list instead of changing an id. Mission 16
    // uses marker 7, the last of eight, so removing one marker puts the fault in the mission
    // document although art/icons.json was edited.
    const struct {
        std::string file;
        std::function<void(json&)> change;
        std::string line;
    } cases[] = {
        {"balance/EventsConfigSO.json", [](json& d) { d["events"][0]["iconId"] = 10; },
         "EventsConfigSO.json: events[0].iconId: no icon 10 in the \"events\" list"},
        {"balance/EventsConfigSO.json", [](json& d) { d["events"][1]["iconId"] = -1; },
         "EventsConfigSO.json: events[1].iconId: no icon -1 in the \"events\" list of art/icons.json (it has 10)"},
        {"art/icons.json", [](json& d) { d["armies"][2] = "army-archer"; },
         "art/icons.json: armies[2]: no art file art/army-archer.svg"},
        // The map's lists, not the emblem group: iconId 10 is the last of eleven map icons.
        {"balance/MissionListSO.json", [](json& d) { d["mission"][3]["iconId"] = 11; },
         "MissionListSO.json: mission[3].iconId: no entry 11 in the mission map's \"mapIcons\" list of art/icons.json (it has 11"},
        {"art/icons.json", [](json& d) { d["mapMarkers"].erase(d["mapMarkers"].size() - 1); },
         "MissionListSO.json: mission[16].markerId: no entry 7 in the mission map's \"mapMarkers\" list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Copy();
        // This must follow Copy, which wipes the whole folder.
        fs::copy(AssetsFolder() / "art", dir / "art");
        // The unedited copy has to pass with the art present, so that the status 1 below can only
        // come from the row's change.
        EXPECT_EQ(Run({dir.string()}), 0) << out;
        Edit(c.file, c.change);
        EXPECT_EQ(Run({dir.string()}), 1);
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
    }
}

// The map index is the number in a map file's name: a deleted map is named and the later
// maps keep their places.
TEST_F(CheckBalance, AMissingMapLeavesANamedGapAndShiftsNothing) {
    Copy();
    fs::path removed;
    // Finding the prefix at position 0 is a starts-with test, so the rest of the map's file name
    // is not fixed here.
    for (const auto& e : fs::directory_iterator(dir / "maps"))
        if (e.path().filename().string().rfind("map_03_", 0) == 0) removed = e.path();
    // Without a file for map 3 the path would stay empty and the steps below would test nothing,
    // so the test stops here.
    ASSERT_FALSE(removed.empty());
    fs::remove(removed);
    EXPECT_EQ(Run({dir.string()}), 1);
    EXPECT_NE(out.find("maps/map_03_*.json: map 3 is missing"), std::string::npos) << out;
    // One deleted file gives two kinds of fault: the gap among the maps, and the map config that
    // points at it.
    EXPECT_NE(out.find("mapIndex: map 3 (maps/map_03_*.json) is missing or does not read"), std::string::npos) << out;
    // Shifted, every later map config would name regions of the wrong map.
    EXPECT_EQ(out.find("is not on map"), std::string::npos) << out;

    // The second copy brings map 3 back at the same path, because dir has not changed. The path
    // kept in removed is then used to overwrite that file with broken text.
    Copy();
    std::ofstream(dir / "maps" / "extra.json") << "{}";
    std::ofstream(removed) << "{ not json";
    EXPECT_EQ(Run({dir.string()}), 1);
    EXPECT_NE(out.find("maps/extra.json: not named map_<number>_...: the game skips it"), std::string::npos) << out;
    EXPECT_NE(out.find(removed.filename().string() + ": not JSON"), std::string::npos) << out;
    // A map that exists but cannot be parsed must hold its number too, just like a deleted one.
    EXPECT_EQ(out.find("is not on map"), std::string::npos) << out;
}

TEST_F(CheckBalance, EnumerationsReadByNameOrNumber) {
    Copy();
    // Both kinds are written as strings and nothing else is touched, so status 0 requires that the
    // names are accepted.
    Edit("balance/ArmiesConfigSO.json", [](json& d) {
        d["armiesConfigs"][0]["armiesType"] = "VILLAGER";
        d["armiesConfigs"][0]["Cost"][0]["Type"] = "GOLD";
    });
    EXPECT_EQ(Run({dir.string()}), 0) << out;
}

// A fault in the documents is found (1); a folder that cannot be read is bad input (2), as the
// help says.
TEST_F(CheckBalance, FaultsExitOneAndAFolderThatCannotBeReadTwo) {
    // Copy has not run yet, so neither dir nor the folder below it exists. This message is
    // expected on the error stream, while faults in documents are expected on standard output.
    EXPECT_EQ(Run({(dir / "missing").string()}), 2);
    EXPECT_NE(err.find("missing: no such folder"), std::string::npos) << err;

    Copy();
    // Text that cannot be parsed counts as a fault in the document, so the status is 1 and not 2,
    // although the file cannot be used.
    std::ofstream(dir / "balance" / "AiConfigSO.json") << "{ not json";
    EXPECT_EQ(Run({dir.string()}), 1);
    EXPECT_NE(out.find("AiConfigSO.json: not JSON"), std::string::npos) << out;

    Copy();
    Edit("balance/MapConfigSO.json", [](json& d) { d["mapConfig"][0]["mapIndex"] = 12; });
    EXPECT_EQ(Run({dir.string()}), 1);
    EXPECT_NE(out.find("map 12 does not exist"), std::string::npos) << out;

    Copy();
    // The value of a remote key is a whole JSON document stored as a string, hence the escaped
    // quotes. The first key is known and its content is checked, with the key shown in brackets
    // after the file name. The second key is misspelled and is reported itself.
    std::ofstream(dir / "remote.json") << R"({"MissionConfig": "{\"mission\": [{\"mapConfigId\": 900, \"missions\": [{\"types\": 100, \"target\": 5}]}]}", "MisionConfig": "{}"})";
    EXPECT_EQ(Run({dir.string(), "--remote", (dir / "remote.json").string()}), 1);
    EXPECT_NE(out.find("remote.json[MissionConfig]: mission[0].mapConfigId: map config 900 does not exist"), std::string::npos) << out;
    EXPECT_NE(out.find("remote.json: MisionConfig: not a key of the balance"), std::string::npos) << out;

    // Two folder arguments are a usage error and share status 2 with the unreadable folder.
    EXPECT_EQ(Run({"a", "b"}), 2);
}

// A document whose list is gone (renamed, emptied) leaves the campaign without rivals, maps,
// boosts or chests; the fault is that document's, not the missions' that point into it.
TEST_F(CheckBalance, ALostListFailsAndTheDocumentThatLostItIsBlamed) {
    const struct {
        const char* asset;
        const char* list;
    } cases[] = {
        {"BoostConfigSO", "boosts"}, {"ArmiesConfigSO", "armiesConfigs"}, {"UpgradeConfigSO", "upgrades"},
        {"ChestConfigSO", "chestConfigs"}, {"AiConfigSO", "aiConfigs"}, {"MapConfigSO", "mapConfig"},
        {"MissionListSO", "mission"},
    };
    for (const auto& c : cases) {
        // Renaming keeps the records under a name nobody asks for, and emptying keeps the name
        // without records. Both must give the same fault line.
        for (bool emptied : {false, true}) {
            SCOPED_TRACE(std::string(c.asset) + (emptied ? " emptied" : " renamed"));
            Copy();
            Edit(std::string("balance/") + c.asset + ".json", [&](json& d) {
                if (emptied) {
                    d[c.list] = json::array();
                } else {
                    d[std::string(c.list) + "Old"] = d[c.list];
                    d.erase(c.list);
                }
            });
            EXPECT_EQ(Run({dir.string()}), 1);
            EXPECT_NE(out.find(std::string(c.asset) + ".json: " + c.list + ": the list is missing or empty"), std::string::npos) << out;
            // Missions refer to these two lists by id, so losing either would make their lookups
            // fail as well. The mission document must stay out of the report, or one lost list
            // would bury its cause under follow-up faults.
            if (std::string(c.asset) == "AiConfigSO" || std::string(c.asset) == "MapConfigSO") {
                EXPECT_EQ(out.find("MissionListSO.json"), std::string::npos) << out;
            }
        }
    }
}

// What the game refuses from the remote configuration, check-balance fails.
TEST_F(CheckBalance, ARemoteDocumentTheGameRefusesFails) {
    Copy();
    // 5u << 20 is 5,242,880 bytes, above the limit of 4 MiB, which is 4,194,304. The content is
    // still valid JSON, so size is the reason for the refusal.
    std::ofstream(dir / "big.json") << json{{"remouteConfig_debug", std::string(5u << 20, 'x')}}.dump();
    EXPECT_EQ(Run({dir.string(), "--remote", (dir / "big.json").string()}), 1);
    EXPECT_NE(out.find("big.json: " + (dir / "big.json").string() + " is larger than 4 MiB"), std::string::npos) << out;

    // The loop below appends copies of the first record while there are at most 200, so it ends at
    // 201, one above the limit.
    json boosts = Load("balance/BoostConfigSO.json");
    while (boosts["boosts"].size() <= 200) boosts["boosts"].push_back(boosts["boosts"][0]);
    // The document is dumped twice: once into text, and once more as a string value inside the
    // outer object, which is the form remote values take.
    std::ofstream(dir / "many.json") << json{{"BoostConfig", boosts.dump()}}.dump();
    EXPECT_EQ(Run({dir.string(), "--remote", (dir / "many.json").string()}), 1);
    EXPECT_NE(out.find("many.json[BoostConfig]: boosts holds 201 records, at most 200: the game refuses this document"),
              std::string::npos)
        << out;
}

// One document, read by the game and by check-balance: the values the game moves into range are
// exactly the values check-balance reports.
TEST_F(CheckBalance, TheGameAndTheCheckAgreeOnEveryValueOutOfRange) {
    Copy();
    // The three documents are changed in memory and never saved back to the balance folder, so the
    // faults exist only in the remote document.
    json ai = Load("balance/AiConfigSO.json");
    ai["aiConfigs"][0]["goldPerYear"] = -500;
    ai["aiConfigs"][1]["armiesParam"][0]["spawnWeight"] = -2;
    json events = Load("balance/EventsConfigSO.json");
    events["events"][2]["value"] = -3;
    json chests = Load("balance/ChestConfigSO.json");
    chests["chestConfigs"][0]["fastOpenMinuteCost"] = -1;
    chests["chestConfigs"][1]["diamondDropChange"] = 1.5;
    // This one map supplies both the file the command reads and the values the loader asks for, so
    // both sides see identical text.
    const std::map<std::string, std::string> remote = {
        {"AiConfig", ai.dump()}, {"EventConfig", events.dump()}, {"ChestConfig", chests.dump()}};
    std::ofstream(dir / "remote.json") << json(remote).dump();

    std::set<std::string> checked;  // "AiConfig aiConfigs[0].goldPerYear"
    EXPECT_EQ(Run({dir.string(), "--remote", (dir / "remote.json").string()}), 1);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // Faults outside the remote document have no counterpart among the loader's warnings
        // collected below and are skipped.
        if (line.rfind("remote.json[", 0) != 0) continue;
        const size_t key = line.find(']');
        const size_t path = line.find(": ") + 2;
        // The prefix remote.json[ is 12 characters long. In "remote.json[AiConfig]:
        // aiConfigs[0].goldPerYear: ..." the first bracket closes at 20, so the key is the 8
        // characters from 12. The path starts at 23, after the first colon and space, and ends
        // before the next colon and space.
        checked.insert(line.substr(12, key - 12) + " " + line.substr(path, line.find(": ", path) - path));
    }

    std::set<std::string> clamped;
    BalanceLoader loader;
    loader.remoteValue = [&](const std::string& key) { return remote.count(key) ? remote.at(key) : std::string(); };
    // Turns a warning into the same "key path" form as above. The prefix includes the opening
    // quote and is 17 characters long, so for "AiConfig" the closing quote is at 25. The path
    // starts two further on, past the quote and a space, and runs to the next space.
    const auto record = [&](const std::string& text, const std::string&, engine::LogType type) {
        const std::string prefix = "[BalanceLoader] \"";
        if (type != engine::LogType::Warning || text.rfind(prefix, 0) != 0) return;
        const size_t key = text.find('"', prefix.size());
        const size_t path = key + 2;
        clamped.insert(text.substr(prefix.size(), key - prefix.size()) + " " + text.substr(path, text.find(' ', path) - path));
    };
    // The listener must be in place before LoadConfigs, because the warnings are collected while
    // it runs. The loader's address serves as the key for removing it.
    engine::Debug::E_LogMessage.Add(&loader, record);
    loader.LoadConfigs();
    // The listener holds references to locals of this test, so it has to be gone before they are
    // destroyed.
    engine::Debug::E_LogMessage.Remove(&loader);

    // The report is first compared with the five values spelled out, since two empty sets would
    // also agree with each other.
    EXPECT_EQ(checked, (std::set<std::string>{"AiConfig aiConfigs[0].goldPerYear", "AiConfig aiConfigs[1].armiesParam[0].spawnWeight",
                                              "EventConfig events[2].value", "ChestConfig chestConfigs[0].fastOpenMinuteCost",
                                              "ChestConfig chestConfigs[1].diamondDropChange"}))
        << out;
    EXPECT_EQ(clamped, checked);
}

}  // namespace
