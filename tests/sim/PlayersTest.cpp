// The skilled player's forecast follows the campaign's rules, and the plain plan and the
// skilled player play as they say.

#include <vector>

#include "balance/MissionListSO.h"
#include "campaign/Commands.h"
#include "campaign/GameData.h"
#include "campaign/Journal.h"
#include "campaign/ProgressController.h"
#include "progression/records/PlayerDataSO.h"
#include "sim/Forecast.h"
#include "sim/MissionRunner.h"
#include "sim/PlainPlayer.h"
#include "sim/TypicalPlayer.h"
#include "tests/sim/SimFixture.h"

namespace sim_test {
namespace {

using sim::MissionRunner;

// The first mission whose only target is of this kind; -1 when the campaign has none.
int32_t MissionWithOnly(MissionType type) {
    const auto& missions = MissionListSO::Shared().mission;
    for (size_t m = 0; m < missions.size(); ++m)
        if (missions[m].missions.size() == 1 && missions[m].missions[0].types == type) return static_cast<int32_t>(m);
    return -1;
}

class Players : public SimTest {};

// Every upgrade, bought twice over: the forecast's production is what the year end will
// produce, so the skilled player prices upgrades by the game's own figures.
TEST_F(Players, TheForecastProducesWhatTheCampaignWillProduce) {
    ASSERT_TRUE(MissionRunner::EnterMission(0));
    GameData::Gold(1000000);
    GameData::Wood(1000000);
    GameData::Iron(1000000);
    GameData::Food(1000000);
    const ProgressController* progress = ProgressController::controller;
    ASSERT_NE(progress, nullptr);
    for (EFactoryType kind : {EFactoryType::GOLD, EFactoryType::WOOD, EFactoryType::IRON, EFactoryType::FOOD}) {
        const std::vector<UpgradeParams> offer = commands::UpgradesOf(kind);
        for (size_t i = 0; i < offer.size(); ++i) {
            for (int twice = 0; twice < 2; ++twice) {
                sim::Forecast f = sim::Forecast::OfRealm();
                ASSERT_TRUE(f.Buy(kind, offer[i]));
                ASSERT_TRUE(commands::Execute(commands::BuyUpgrade{kind, static_cast<int32_t>(i)}));
                const auto at = static_cast<size_t>(sim::StockIndex(kind));
                EXPECT_EQ(f.Production()[at], progress->CalcNextYearProduction(kind)) << offer[i].textName;
                EXPECT_EQ(f.stock, sim::Forecast::OfRealm().stock) << offer[i].textName << ": the price paid";
            }
        }
    }
    // A price the stocks do not cover changes nothing.
    sim::Forecast poor = sim::Forecast::OfRealm();
    poor.stock = {};
    const sim::Forecast before = poor;
    EXPECT_FALSE(poor.Buy(EFactoryType::GOLD, commands::UpgradesOf(EFactoryType::GOLD).front()));
    EXPECT_EQ(poor.stock, before.stock);
    EXPECT_EQ(poor.base, before.base);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// On a mission that only asks to collect wood, the plain plan's first year buys the cheapest
// wood upgrade, nothing else, and raises villagers and no other army.
TEST_F(Players, ThePlainPlanStacksTheCheapestUpgradeOfTheTargetsResource) {
    const int32_t mission = MissionWithOnly(MissionType::CollectWood);
    ASSERT_GE(mission, 0) << "the shipped campaign has a wood mission";
    PlayerDataSO::Shared() = sim::TypicalPlayer(mission);
    ASSERT_TRUE(MissionRunner::EnterMission(mission));
    sim::PlainPlayer().PlayYear();
    int bought = 0;
    for (const JournalEntry& e : Journal::Current().OfYear(1)) {
        if (!e.done) continue;
        if (e.kind == CommandKind::BuyUpgrade) {
            ++bought;
            EXPECT_EQ(e.args, (std::vector<int32_t>{static_cast<int32_t>(EFactoryType::WOOD), 0}));
        }
        if (e.kind == CommandKind::RaiseArmy) {
            EXPECT_EQ(e.args.at(2), static_cast<int32_t>(ArmiesType::VILLAGER));
        }
    }
    EXPECT_GE(bought, 2) << "the upgrade is stacked";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Where the typical player saves year after year, the skilled one stacks the upgrade that
// pays: it wins as often, and sooner.
TEST_F(Players, TheSkilledPlayerWinsACollectMissionSoonerThanTheTypicalOne) {
    const int32_t mission = MissionWithOnly(MissionType::CollectWood);
    ASSERT_GE(mission, 0);
    PlayerDataSO::Shared() = sim::TypicalPlayer(mission);
    sim::RunOptions options{mission, 8, 3, 0};
    const sim::Summary typical = MissionRunner::Summarize(MissionRunner::Play(options));
    options.player = sim::Player::Skilled;
    const sim::Summary skilled = MissionRunner::Summarize(MissionRunner::Play(options));
    EXPECT_GE(skilled.won, typical.won);
    EXPECT_LT(skilled.meanYears, typical.meanYears);
}

TEST(PlayerNames, EveryPlayerIsFoundByItsName) {
    for (sim::Player p : sim::kPlayers) EXPECT_EQ(sim::PlayerNamed(sim::PlayerName(p)), p);
    EXPECT_EQ(sim::PlayerNamed("Skilled"), std::nullopt);
    EXPECT_EQ(sim::PlayerNamed(""), std::nullopt);
}

}  // namespace
}  // namespace sim_test
