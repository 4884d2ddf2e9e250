// The bot's savings toward a mission's collect targets.

#include <gtest/gtest.h>

#include "sim/SavingPlan.h"

namespace sim_test {
namespace {

using sim::SavingPlan;
using sim::Stocks;

MissionTarget Target(MissionType type, int32_t target) { return {type, target}; }

// Mission 0's targets: 4000 gold and 1500 wood.
const SavingPlan kGoldAndWood({Target(MissionType::CollectGold, 4000), Target(MissionType::CollectWood, 1500)});

TEST(SavingPlan, ReadsOnlyTheCollectTargets) {
    EXPECT_TRUE(kGoldAndWood.Saving());
    EXPECT_TRUE(kGoldAndWood.Collects(EFactoryType::WOOD));
    EXPECT_FALSE(kGoldAndWood.Collects(EFactoryType::FOOD));
    const SavingPlan other({Target(MissionType::StatePopulation, 90000), Target(MissionType::HoldOutForYears, 12),
                            Target(MissionType::AnnualGrowthGold, 900), Target(MissionType{0}, 5)});
    EXPECT_FALSE(other.Saving());
    // Nothing to save for: only the price must be covered.
    EXPECT_TRUE(other.Allows({100, 0, 0, 0}, {}, {{EFactoryType::GOLD, 100}}));
    EXPECT_FALSE(other.Allows({99, 0, 0, 0}, {}, {{EFactoryType::GOLD, 100}}));
}

TEST(SavingPlan, CountsTheYearEndsUntilEveryGoalIsIn) {
    const struct {
        Stocks stock, income;
        int32_t years;
    } cases[] = {
        {{800, 300, 0, 0}, {588, 150, 0, 0}, 8},              // wood is the slower: 1200 at 150 a year
        {{3000, 1400, 0, 0}, {1000, 100, 0, 0}, 1},           // both in at this year end
        {{4000, 1500, 0, 0}, {0, 0, 0, 0}, 1},                // in already, and kept
        {{4000, 1500, 0, 0}, {-10, 0, 0, 0}, SavingPlan::kNever},  // slipping away and not growing
        {{3999, 1500, 0, 0}, {0, 0, 0, 0}, SavingPlan::kNever},
        {{2000, 1500, 0, 0}, {999, 0, 0, 0}, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(kGoldAndWood.YearsToGoal(c.stock, c.income), c.years) << c.stock[0];
}

TEST(SavingPlan, APurchaseSpendsOnlyWhatIsSpare) {
    const Stocks income{588, 150, 0, 0};
    const std::vector<cost> army{{EFactoryType::GOLD, 350}, {EFactoryType::FOOD, 80}};
    // Wood holds the goal at 8 year ends; gold has 1504 to spare by then.
    EXPECT_TRUE(kGoldAndWood.Allows({800, 300, 0, 600}, income, army));
    EXPECT_FALSE(kGoldAndWood.Allows({800, 300, 0, 60}, income, army)) << "the food does not cover it";
    // Gold short by 3200 at 588 a year: 6 year ends; 350 less makes it 7.
    EXPECT_FALSE(kGoldAndWood.Allows({800, 1500, 0, 600}, income, army));
    // Unless all that is asked is meeting the goal within the year limit.
    EXPECT_TRUE(kGoldAndWood.Allows({800, 1500, 0, 600}, income, army, {}, 15));
    EXPECT_FALSE(kGoldAndWood.Allows({800, 1500, 0, 600}, income, army, {}, 6));
    // An upgrade that raises gold income by more than it costs brings the goal nearer.
    const std::vector<cost> market{{EFactoryType::GOLD, 600}, {EFactoryType::WOOD, 150}};
    EXPECT_TRUE(kGoldAndWood.Allows({800, 1500, 0, 0}, income, market, {184, 0, 0, 0}));
}

TEST(SavingPlan, AnUpgradeHastensItsOwnGoalByWholeYears) {
    const Stocks stock{800, 300, 0, 0}, income{588, 150, 0, 0};
    const std::vector<cost> lumberCamp{{EFactoryType::GOLD, 150}};
    EXPECT_TRUE(kGoldAndWood.Hastens(stock, income, lumberCamp, {0, 70, 0, 0}, EFactoryType::WOOD));  // 8 to 6
    EXPECT_FALSE(kGoldAndWood.Hastens(stock, income, lumberCamp, {0, 10, 0, 0}, EFactoryType::WOOD));  // still 8
    // One year end from the goal there is nothing left to hasten.
    EXPECT_FALSE(kGoldAndWood.Hastens({800, 1400, 0, 0}, income, lumberCamp, {0, 70, 0, 0}, EFactoryType::WOOD));
    EXPECT_FALSE(kGoldAndWood.Hastens(stock, income, lumberCamp, {0, 0, 0, 50}, EFactoryType::FOOD));
}

}  // namespace
}  // namespace sim_test
