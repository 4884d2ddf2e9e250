// The difficulty page stays what the tool prints, and the bot that fills it buys upgrades.

#include <fstream>
#include <sstream>

#include "balance/MissionListSO.h"
#include "campaign/Journal.h"
#include "progression/records/PlayerDataSO.h"
#include "sim/BalancePage.h"
#include "sim/BotPlayer.h"
#include "sim/MissionRunner.h"
#include "sim/SimReport.h"
#include "sim/TypicalPlayer.h"
#include "tests/sim/SimFixture.h"

namespace sim_test {
namespace {

using sim::MissionRunner;

std::string ReadPage() {
    std::ifstream in(std::string(REALMS_SOURCE_DIR) + "/docs/balance.md", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BalancePage : public SimTest {};

// The check table of docs/balance.md is played again with its own runs and seed; a bot or a
// balance that moves any figure fails here until the page is written anew by
// `realms sim --all --runs 100 --seed 1 --markdown`.
TEST_F(BalancePage, TheCheckTableIsWhatTheToolPrints) {
    const std::string page = ReadPage();
    ASSERT_FALSE(page.empty()) << "docs/balance.md is missing";
    const std::string onPage = sim::CheckTableOf(page);
    ASSERT_FALSE(onPage.empty()) << "docs/balance.md has no check table";
    std::vector<std::vector<sim::MissionRow>> check;
    for (sim::Player p : sim::kPlayers) check.push_back(MissionRunner::PlayAll(sim::kCheckRuns, sim::kCheckSeed, {}, p));
    EXPECT_EQ(onPage, sim::CheckTables(check));
}

TEST_F(BalancePage, TheCheckTableIsFoundOnlyUnderItsHeading) {
    const std::string table = "Difficulty table: 4 runs per mission, seeds from 1.\n| 1 |\n";
    EXPECT_EQ(sim::CheckTableOf("# Campaign\n\nDifficulty table: 100 runs\n\n" + std::string(sim::kCheckHeading) + "\n\nText.\n\n" + table),
              table);
    EXPECT_EQ(sim::CheckTableOf("Difficulty table: 100 runs per mission\n"), "");
}

// A mission that asks for a yearly growth is won by buying production; in its first year the
// bot, with the cards a player has there, buys at least one upgrade.
TEST_F(BalancePage, TheBotBuysAnUpgradeInTheFirstYearOfAGrowthMission) {
    int32_t growth = -1;
    const auto& missions = MissionListSO::Shared().mission;
    for (size_t m = 0; m < missions.size() && growth < 0; ++m)
        for (const MissionTarget& t : missions[m].missions)
            if (t.types == MissionType::AnnualGrowthGold || t.types == MissionType::AnnualGrowthFood ||
                t.types == MissionType::AnnualGrowthWood || t.types == MissionType::AnnualGrowthIron)
                growth = static_cast<int32_t>(m);
    ASSERT_GE(growth, 0) << "the shipped campaign has a growth mission";
    PlayerDataSO::Shared() = sim::TypicalPlayer(growth);
    ASSERT_TRUE(MissionRunner::EnterMission(growth));

    sim::BotPlayer().PlayYear();
    int bought = 0;
    for (const JournalEntry& e : Journal::Current().OfYear(1))
        bought += e.kind == CommandKind::BuyUpgrade && e.done;
    EXPECT_GE(bought, 1) << "mission " << growth + 1;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace sim_test
