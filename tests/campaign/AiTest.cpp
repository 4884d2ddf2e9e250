// The computer rivals: their settings, income, weighted choices, armies, marches and sales.

#include <array>
#include <optional>

#include "balance/BalanceLoader.h"
#include "campaign/CampaignRules.h"
#include "campaign/ChangeRandom.h"
#include "tests/campaign/CampaignFixture.h"

namespace campaign_test {
namespace {

// Gives each test a rival with id 1, so regions made with owner 1 are its land. Configure passes
// settings through the mission as the game does; other tests set the rival's members directly.
class Rivals : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        MakeCore();
        ai = MakeAi(1);
    }
    // The rival's settings as the mission gives them.
    void Configure(AiConfig c) {
        Mission m;
        m.aiConfigsIndex = {0};
        // The mission refers to the settings by index, so index 0 needs the one record stored in
        // the next statement. The rival takes them over only at UpdateConfigInvoke, which
        // therefore comes last.
        MissionListSO::Shared().mission = {m};
        AiConfigSO::Shared().aiConfigs = {std::move(c)};
        BalanceManager::UpdateConfigInvoke();
    }
    // With no army kinds nothing is spent on armies, so a change of the purse comes from income
    // alone.
    static AiConfig Idle() {
        AiConfig c;  // raises nothing: no kinds
        c.waitTime = 1;
        c.armyCreateActivity = 1;
        c.armyMoveActivity = 50;
        c.maxArmies = 10;
        c.goldPerYear = 1000;
        c.goldGrowRate = 1.05f;
        return c;
    }
    AiController* ai = nullptr;
};

TEST_F(Rivals, ActsFromItsWaitYearAndEarnsAGrowingIncome) {
    // The rival needs land here, since one without regions stops acting and earns nothing.
    MakeRegion(1, 1, 0);
    Frame();
    AiConfig c = Idle();
    c.waitTime = 3;
    Configure(c);
    // The two zeros are the years before waitTime 3. After that the purse adds up the incomes:
    // 1000, 2050, 3152. The third income would be 1102.5 and loses its fraction.
    const int expected[] = {0, 0, 1000, 2050, 3152};  // 1000, then 1050, then 1102
    for (int gold : expected) {
        ai->YearAction();
        EXPECT_EQ(ai->Gold, gold) << "year " << GameData::currenYear();
        // YearAction is called directly instead of through a year end, so the test has to advance
        // the year itself.
        GameData::currenYear(GameData::currenYear() + 1);
    }
}

// A remote growth of 1.5 passes the int32 range within about 35 years, the built-in 1.05 at
// year 239: the purse and the income stop at the ceiling instead (undefined behaviour before,
// which the sanitizers of the test build report).
TEST_F(Rivals, ARemoteFastGrowingIncomeFillsThePurseToTheCeilingAndStaysThere) {
    MakeRegion(1, 1, 0);
    Frame();
    auto* loader = Make<BalanceLoader>("BalanceLoader");
    // Takes the place of the remote service and has a document for the rivals' settings only.
    loader->remoteValue = [](const std::string& key) {
        return key == "AiConfig" ? std::string(R"({"aiConfigs": [{"waitTime": 1, "armyCreateActivity": 1,
            "maxArmies": 10, "startGold": 2000000000, "goldPerYear": 1000, "goldGrowRate": 1.5}]})")
                                 : std::string();
    };
    // The remote settings have to be loaded before UpdateConfigInvoke hands them to the rival; the
    // start gold checked below shows that they arrived.
    loader->LoadConfigs();
    Mission m;
    m.aiConfigsIndex = {0};
    MissionListSO::Shared().mission = {m};
    BalanceManager::UpdateConfigInvoke();
    ASSERT_EQ(ai->Gold, 2000000000);
    int32_t last = ai->Gold;
    // The start gold leaves room for 147483647 more, which this income fills in about 28 years.
    // The remaining years show that the purse stays at the ceiling.
    for (int year = 1; year <= 300; ++year) {
        ai->YearAction();
        // A wrapped sum would show here as a smaller purse, and a wrapped income as a negative
        // one.
        ASSERT_GE(ai->Gold, last) << "year " << year;
        ASSERT_GE(ai->goldPerYear, 0) << "year " << year;
        last = ai->Gold;
        GameData::currenYear(year + 1);
    }
    EXPECT_EQ(ai->Gold, INT32_MAX);
    EXPECT_EQ(ai->goldPerYear, INT32_MAX);
    // A full purse takes a sale's gold without wrapping (in single precision the offer and
    // the purse both read as 2^31, so the sale goes through).
    Region* r = MakeRegion(2, 1, 0);
    // The player must own the gold for an offer this high.
    GameData::Gold(INT32_MAX);
    ASSERT_TRUE(controller->BuyRegion(r, INT32_MAX - 1));
    EXPECT_EQ(ai->Gold, INT32_MAX);
}

TEST_F(Rivals, WithoutSettingsItUsesTheBuiltInOnesOnItsOwnCopy) {
    // This mission lists no settings index, which leads to the built-in settings.
    MissionListSO::Shared().mission = {Mission{}};
    BalanceManager::UpdateConfigInvoke();
    EXPECT_TRUE(Logged("[AiController] AIController 1 use default configuration"));
    EXPECT_EQ(ai->waitTime, 2);
    EXPECT_FLOAT_EQ(ai->goldGrowRate, 1.05f);
    ASSERT_EQ(ai->armiesParam.size(), 5u);
    EXPECT_EQ(ai->armiesParam[4].armiesType, ArmiesType::MAGE);

    AiConfig c = Idle();
    c.armiesParam = {{ArmiesType::VILLAGER, 100, 1, 1000}};
    Configure(c);
    ai->armiesParam[0].armyPower = 1;  // weakened in this mission only
    // The rival works on its own copy, so a change made during a mission must not reach the shared
    // asset and the missions after it.
    EXPECT_EQ(AiConfigSO::Shared().aiConfigs[0].armiesParam[0].armyPower, 100);
}

TEST_F(Rivals, WeightedChoiceFollowsTheWeights) {
    // The weights need not add up to 1. Their sum is 2.1, so the first kind is expected in 1 /
    // 2.1, about 0.476, of the draws. With 42000 draws the tolerance of 0.01 is about four
    // standard deviations.
    const std::vector<float> weights = {1, 0.5f, 0.3f, 0.2f, 0.1f};
    std::array<int, 5> hits{};
    const int draws = 42000;
    for (int i = 0; i < draws; ++i) ++hits[static_cast<size_t>(ChangeRandom::GetRandomIndex(weights))];
    for (size_t i = 0; i < weights.size(); ++i)
        EXPECT_NEAR(hits[i] / static_cast<double>(draws), weights[i] / 2.1, 0.01) << "kind " << i;
    // With nothing to choose from the index is -1 and the element is null, so a caller has to test
    // for both.
    EXPECT_EQ(ChangeRandom::GetRandomIndex({}), -1);
    EXPECT_EQ(ChangeRandom::GetRandom(std::vector<int>{}, {}), nullptr);
}

TEST_F(Rivals, SellsARegionForItsPriceOnTopOfItsPurse) {
    // 20000 people at coefficient 50 make the price of 100. An offer equal to price plus purse is
    // enough.
    Region* r = MakeRegion(1, 1, 20000);
    ai->buyRegionCoef = 50;
    ai->Gold = 1000;
    EXPECT_TRUE(ai->AsseptBuyRegion(r, 1100));   // price 100 + purse 1000
    EXPECT_FALSE(ai->AsseptBuyRegion(r, 1099));
    // With an empty purse and no people only the fixed floor is left, and that one must be
    // exceeded, not just met.
    ai->Gold = 0;
    r->regionPopulation = 0;
    EXPECT_FALSE(ai->AsseptBuyRegion(r, 1000)) << "1000 or less never sells";
    EXPECT_TRUE(ai->AsseptBuyRegion(r, 1001));
}

// The bot of `realms sim` offers what CampaignRules::AskingPrice says: it must be the least
// offer the rival's own acceptance takes, up to the top of the int32 range.
TEST_F(Rivals, TheAskingPriceIsTheLeastOfferTheRivalTakes) {
    struct Case {
        const char* name;
        int population;
        int32_t coef;
        int32_t purse;
        std::optional<int32_t> ask;
    };
    // The large cases follow from single precision. Near 123456789 floats are 8 apart: 123456892
    // rounds up to 123456896, as purse plus price does, while 123456891 rounds down to 123456888.
    // Just below 2^31 they are 128 apart, so INT32_MAX - 63 is the first offer that reads as 2^31,
    // like the full purse.
    const Case cases[] = {
        {"price on top of the purse", 20000, 50, 1000, 1100},
        {"a fraction of gold rounds up", 20001, 50, 1000, 1101},
        {"never 1000 or less", 0, 50, 0, 1001},
        {"past 2^24 offers below the ceiling read the same", 20000, 50, 123456789, 123456892},
        {"a full purse still sells at the top", 0, 50, INT32_MAX, INT32_MAX - 63},
        {"beyond the range: no offer", 2000000000, 50, INT32_MAX, std::nullopt},
    };
    Region* r = MakeRegion(1, 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r->regionPopulation = c.population;
        ai->buyRegionCoef = c.coef;
        ai->Gold = c.purse;
        const std::optional<int32_t> ask = CampaignRules::AskingPrice(*ai, *r);
        EXPECT_EQ(ask, c.ask);
        // Without an asking price there is no offer to try.
        if (!ask) continue;
        EXPECT_TRUE(ai->AsseptBuyRegion(r, *ask));
        // One gold less must be refused; together with the line above this proves the asking price
        // is the least.
        EXPECT_FALSE(ai->AsseptBuyRegion(r, *ask - 1));
    }
}

TEST_F(Rivals, RaisingSpendsGoldAndCountsEvenAFailedPlacement) {
    Region* r = MakeRegion(1, 1, 0);
    Frame();
    ai->Gold = 2500;
    ai->armiesParam = {{ArmiesType::SWORDMAN, 250, 1, 1000}};
    ai->CreateArmy(r);
    ai->CreateArmy(r);
    ai->CreateArmy(r);
    EXPECT_EQ(ai->Gold, 500) << "two raised, the third too dear";
    // The two armies took slots 1 and 2, and the refused third took none.
    EXPECT_EQ(r->GetFreeArmyPoint(), 3);
    Place(r, 3, 1, 1);
    ai->Gold = 1000;
    ai->CreateArmy(r);  // no free slot: the gold is spent all the same
    EXPECT_EQ(ai->Gold, 0);
    EXPECT_EQ(ai->armies.size(), 3u);
    EXPECT_FALSE(ai->armies.back()) << "an empty entry";
    EXPECT_EQ(r->GetArmy(1)->ownerId(), 1);
    EXPECT_EQ(r->GetArmy(1)->armyPower(), 250);

    ai->armiesParam = {{ArmiesType::MAGE, 2000, 1, -1}};
    // Plenty of gold, so the refusal cannot come from a lack of it.
    ai->Gold = 100000;
    ai->CreateArmy(r);
    EXPECT_EQ(ai->Gold, 100000) << "a kind that costs -1 is never raised";
}

TEST_F(Rivals, MarchesOneStepAYearTowardTheBorder) {
    Region* home = MakeRegion(1, 1, 0);
    Region* border = MakeRegion(2, 1, 0);
    Region* target = MakeRegion(3, 0, 0);
    Link(home, border);
    Link(border, target);
    Frame();
    Configure(Idle());
    Army* army = Place(home, 1, 1, 100);
    // The army was placed by the test and not raised by the rival, so it is entered in the rival's
    // list by hand.
    ai->armies = {army};

    ai->MoveArmy();
    EXPECT_EQ(army->GetTargetRegion(), border) << "the first step of the path";
    progress->EndYear();  // the march is carried out, then the rival plans again
    EXPECT_EQ(army->region.get(), border);
    EXPECT_EQ(army->GetTargetRegion(), target);
    progress->EndYear();
    // The second year end carries the army over the border, and the region changes hands.
    EXPECT_EQ(target->ownerId(), 1);
}

TEST_F(Rivals, AStepIntoAFullRegionIsRetriedWithTheSamePlan) {
    Region* home = MakeRegion(1, 1, 0);
    Region* target = MakeRegion(2, 0, 0);
    Link(home, target);
    Frame();
    Army* army = Place(home, 1, 1, 100);
    ai->armies = {army};
    ai->armyMoveActivity = 50;
    // Thirteen entries in the list of incoming armies are enough to have the step refused, even
    // though they are all null.
    for (int i = 0; i < 13; ++i) target->armies.emplace_back(nullptr);
    ai->MoveArmy();
    EXPECT_EQ(army->GetTargetRegion(), nullptr);
    ASSERT_TRUE(ai->IsValidePath(army)) << "the refused step keeps the plan";
    target->armies.clear();
    ai->MoveArmy();
    EXPECT_EQ(army->GetTargetRegion(), target);
}

TEST_F(Rivals, ARivalWithoutRegionsStops) {
    Region* r = MakeRegion(1, 1, 0);
    Frame();
    Configure(Idle());
    // Takes away the rival's only region; its armies are cleared as well, so nothing of it is
    // left.
    r->ownerId(0);
    ai->armies.clear();
    const int gold = ai->Gold;
    progress->EndYear();
    progress->EndYear();
    EXPECT_EQ(ai->Gold, gold);
    int dieLines = 0;
    for (const auto& l : logLines) dieLines += l.text == "[AiController] Ai die";
    // One line for each of the two year ends.
    EXPECT_EQ(dieLines, 2);
}

TEST_F(Rivals, ItsArmiesStayBelowTheCapPlusOne) {
    std::vector<Region*> land;
    for (int i = 1; i <= 6; ++i) land.push_back(MakeRegion(i, 1, 0));
    Frame();
    AiConfig c = Idle();
    c.maxArmies = 3;
    c.armyCreateActivity = 6;
    c.armiesParam = {{ArmiesType::VILLAGER, 100, 1, 1}};
    // Each army costs 1, so gold never holds the rival back, and six regions of three slots leave
    // room for more than the cap. Only maxArmies can stop it.
    c.startGold = 1000000;
    Configure(c);
    for (int year = 0; year < 10; ++year) progress->EndYear();
    EXPECT_LE(ai->armies.size(), 4u);
    // The lower bound shows that armies were raised at all; otherwise an idle rival would pass.
    EXPECT_GE(ai->armies.size(), 3u);
}

}  // namespace
}  // namespace campaign_test
