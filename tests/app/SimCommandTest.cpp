// `realms sim` as a player of the command line sees it.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/Cli.h"
#include "sim/MissionRunner.h"
#include "tests/sim/SimFixture.h"

namespace sim_test {
namespace {

// Runs the `sim` command inside the test process through app::RunCli and checks its exit code,
// stdout and stderr. Each test calls Run with its own arguments; Run adds the command name and a
// data folder, then leaves the captured text in `out` and `err`. Those two hold the latest call
// only, so a test comparing two runs must copy the first text before running again. The process id
// in the folder's name keeps test processes running side by side apart.
class SimCommand : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        dataDir = std::filesystem::temp_directory_path() / ("realms_sim_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dataDir);
        SimTest::TearDown();
    }
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "sim");
        args.push_back("--data-dir");
        args.push_back(dataDir.string());
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // RunCli writes to this process's own streams, so both captures must be open before the
        // call and are collected right after it.
        const int code = app::RunCli(args);
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return code;
    }

    std::filesystem::path dataDir;
    std::string out, err;
};

TEST_F(SimCommand, JsonReportsEveryRunAndTheTotals) {
    ASSERT_EQ(Run({"--mission", "1", "--runs", "3", "--seed", "5", "--json"}), 0) << err;
    const auto doc = nlohmann::json::parse(out);  // one JSON document, nothing else
    EXPECT_EQ(doc["mission"], 1) << "the mission's number, as on the mission map";
    ASSERT_EQ(doc["results"].size(), 3u);
    int won = 0;
    for (const auto& r : doc["results"]) {
        const std::string outcome = r["outcome"];
        EXPECT_TRUE(outcome == "won" || outcome == "lost") << outcome;
        // The comparison adds 1 for a win and 0 for a loss, giving a count made independently of
        // the summary.
        won += outcome == "won";
        EXPECT_GE(r["years"].get<int>(), 1);
    }
    const auto& s = doc["summary"];
    EXPECT_EQ(s["won"].get<int>(), won);
    EXPECT_EQ(s["won"].get<int>() + s["lost"].get<int>() + s["unfinished"].get<int>(), 3);
    // Dividing by 3.0 keeps the fraction: two wins out of three give about 0.667, where
    // whole-number division would give 0.
    EXPECT_DOUBLE_EQ(s["winRate"].get<double>(), won / 3.0);
    EXPECT_LE(s["minYears"].get<int>(), s["maxYears"].get<int>());

    // The same seed gives the same document.
    const std::string first = out;
    ASSERT_EQ(Run({"--mission", "1", "--runs", "3", "--seed", "5", "--json"}), 0);
    EXPECT_EQ(out, first);
}

TEST_F(SimCommand, TheTableEndsWithTheTotals) {
    ASSERT_EQ(Run({"--mission", "3", "--runs", "2"}), 0) << err;
    // No --seed is passed, so this line also pins the default: run 0 must print the seed derived
    // from base seed 1.
    EXPECT_NE(out.find("run 0  seed " + std::to_string(sim::RunSeed(1, 0)) + "  "), std::string::npos) << out;
    EXPECT_NE(out.find("mission 3: 2 runs, "), std::string::npos) << out;
    EXPECT_NE(out.find("win rate "), std::string::npos) << out;
}

TEST_F(SimCommand, BadInputIsOneLineAndANonZeroExit) {
    const std::string count = std::to_string(sim::MissionRunner::MissionCount());
    // Missions count from 1, so the count itself is still a valid number and count + 1 is the
    // first one refused.
    const std::string beyond = std::to_string(sim::MissionRunner::MissionCount() + 1);
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--mission", beyond}, "no mission " + beyond + " (the mission list holds " + count + ": 1 to " + count + ")"},
        {{"--mission", "0"}, "--mission needs a whole number from 1"},
        {{"--mission-index", "-1"}, "--mission-index needs a whole number from 0"},
        {{"--mission", "1", "--mission-index", "0"}, "give one"},
        {{"--runs", "2"}, "--mission N is required"},
        {{"--mission", "1", "--runs", "0"}, "--runs needs a whole number"},
        {{"--mission", "1", "--profile", "/nonexistent/profile.json"}, "--profile: cannot read"},
        {{"--mission", "1", "--player", "expert"}, "--player: no player \"expert\" (typical, skilled or plain)"},
        {{"--all", "--markdown", "--player", "plain"}, "--player does not apply"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Run(c.args), 0) << c.says;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        // One newline in stderr and nothing in stdout: the reason is a single finished line, and
        // no part of a report comes before it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_TRUE(out.empty()) << out;
    }
}

// Missions are numbered from 1 on the command line as on the mission map; the old count from 0
// is still taken as --mission-index.
TEST_F(SimCommand, TheOldIndexNamesTheSameMission) {
    ASSERT_EQ(Run({"--mission", "3", "--runs", "2", "--json"}), 0) << err;
    const std::string byNumber = out;
    // Index 2 is mission 3. The whole documents are compared, so the mission number reported and
    // the default seed must agree too.
    ASSERT_EQ(Run({"--mission-index", "2", "--runs", "2", "--json"}), 0) << err;
    EXPECT_EQ(out, byNumber);
}

}  // namespace
}  // namespace sim_test
