// Boost activation at mission start: each effect on a fresh mission, rounding of whole values,
// the sabotage threshold, and what leaves the inventory.

#include "balance/BalanceManager.h"
#include "campaign/AiController.h"
#include "campaign/EventManager.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/RegionController.h"
#include "campaign/events/Event_Plague.h"
#include "engine/core/Scene.h"
#include "progression/play/BoostManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

// The name follows the id, so id 3 gives "b3"; tests that activate several boosts at once pass
// distinct ids. The value is a list because sabotage takes one number or two.
Boost MakeBoost(EBoostType type, std::vector<float> value, int32_t id = 1) {
    return Boost{"b" + std::to_string(id), id, type, std::move(value), 0, 10};
}

// Each test starts in a fresh GameMap scene with the controllers that boosts act on. Activate
// plays the mission start, and the tests read rates, stocks, rivals and inventory right after it,
// so the effects have to be complete when Invoke returns.
class Boosts : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        LoadScene("GameMap");
    }
    // Points progress, events and boosts at the objects of the new scene; pointers kept from an
    // earlier load must not be used afterwards.
    void LoadScene(const std::string& name) {
        if (!engine::SceneManager::IsRegistered(name)) engine::SceneManager::Register(name, [](engine::Scene&) {});
        engine::SceneManager::LoadSceneImmediate(name);
        BalanceManager::ClearGameData();
        progress = Make<ProgressController>("ProgressController");
        Make<RegionController>("RegionController");
        events = Make<EventManager>("EventManager");
        boosts = Make<BoostManager>("BoostManager");
    }
    AiController* Rival(int id, std::vector<int32_t> powers) {
        auto* ai = Make<AiController>("AiController_" + std::to_string(id));
        ai->waitTime = 1;
        for (int32_t p : powers) ai->armiesParam.push_back(ArmiesParam{ArmiesType::SWORDMAN, p, 1, 10});
        return ai;
    }
    static std::vector<int32_t> Powers(const AiController* ai) {
        std::vector<int32_t> out;
        for (const auto& p : ai->armiesParam) out.push_back(p.armyPower);
        return out;
    }
    void Activate(std::vector<Boost> picked) {
        // The event carries no arguments, so the list has to be in place before it is raised.
        ActiveMissionData::boosts = std::move(picked);
        BalanceManager::E_BoostActivation.Invoke();
    }
    ProgressController* progress = nullptr;
    EventManager* events = nullptr;
    BoostManager* boosts = nullptr;
};

// Halves go to the even neighbour: 2.5 adds 2 and 3.5 adds 4, while 2.6 rounds up to 3. A negative
// value takes away, with -1.5 becoming -2.
TEST_F(Boosts, StockBoostsAddWholeValuesHalvesToEven) {
    struct Case { EBoostType type; float value; int32_t (*stock)(); int32_t added; };
    const Case cases[] = {
        {EBoostType::TAKE_GOLD, 2.5f, GameData::Gold, 2},  {EBoostType::TAKE_GOLD, 3.5f, GameData::Gold, 4},
        {EBoostType::TAKE_WOOD, 2.6f, GameData::Wood, 3},  {EBoostType::TAKE_IRON, -1.5f, GameData::Iron, -2},
        {EBoostType::TAKE_FOOD, 100.0f, GameData::Food, 100},
    };
    for (const Case& c : cases) {
        // The cases share one game, so the second gold case starts from the stock the first one
        // left; only the difference counts.
        const int32_t before = c.stock();
        Activate({MakeBoost(c.type, {c.value})});
        EXPECT_EQ(c.stock() - before, c.added) << static_cast<int>(c.type) << " " << c.value;
    }
}

TEST_F(Boosts, RatesGrowthRivalsAndEventsLastOneMission) {
    Rival(1, {});
    auto* plague = Make<Event_Plague>("Event_Plague", 7);
    events->AvableEvents.emplace_back(plague);
    const float grow = progress->populationGrowRate;
    // A rate boost adds to the base of 1, so 0.5 gives 1.5. The rival delay and the event id are
    // whole values: 2.5 becomes 2, and 7.4 becomes 7, the id given to the plague above.
    Activate({MakeBoost(EBoostType::MULTIPLUY_GOLD, {0.5f}, 1), MakeBoost(EBoostType::MULTIPLUY_WOOD, {0.25f}, 2),
              MakeBoost(EBoostType::MULTIPLUY_IRON, {0.1f}, 3), MakeBoost(EBoostType::MULTIPLUY_FOOD, {1}, 4),
              MakeBoost(EBoostType::BALANCE_ADD_POPULATION_GROW_RATE, {0.01f}, 5),
              MakeBoost(EBoostType::AI_INACTIVE, {2.5f}, 6), MakeBoost(EBoostType::EVENT_DISABLE, {7.4f}, 7)});
    EXPECT_FLOAT_EQ(GameData::goldRate, 1.5f);
    EXPECT_FLOAT_EQ(GameData::woodRate, 1.25f);
    EXPECT_FLOAT_EQ(GameData::ironRate, 1.1f);
    EXPECT_FLOAT_EQ(GameData::foodRate, 2.0f);
    EXPECT_FLOAT_EQ(progress->populationGrowRate, grow + 0.01f);
    EXPECT_EQ(RegionController::GetAiController(1)->waitTime, 3) << "1 + whole 2.5; no rival 2 to delay";
    EXPECT_TRUE(events->AvableEvents.empty()) << "event 7 (whole 7.4) left the pool";
    EXPECT_TRUE(ActiveMissionData::boosts.empty());

    BalanceManager::ClearGameData();  // the next mission
    EXPECT_FLOAT_EQ(GameData::woodRate, 1.0f);
}

// The first value is subtracted from each army, and an army that falls to zero or below is
// dropped: with 3, powers 2, 5 and 10 become -1, 2 and 7, leaving {2, 7}. A second value is a
// threshold the power must exceed: with {3, 5} only 10 shrinks, as 5 is not above 5.
TEST_F(Boosts, SabotageWeakensRivalArmiesAboveTheThreshold) {
    struct Case { std::vector<float> value; std::vector<int32_t> left; };
    const Case cases[] = {
        {{3}, {2, 7}},
        {{3, 5}, {2, 5, 7}},
        {{2.5f}, {3, 8}},  // whole 2: power 2 goes to 0 and is dropped
    };
    for (const Case& c : cases) {
        // Each case needs untouched rivals under the same two names, so the scene of the previous
        // case goes first.
        engine::Engine::Shutdown();
        LoadScene("GameMap");
        AiController* one = Rival(1, {2, 5, 10});
        AiController* two = Rival(2, {2, 5, 10});
        Activate({MakeBoost(EBoostType::AI_ARMIES_SABOTAGE, c.value)});
        EXPECT_EQ(Powers(one), c.left);
        EXPECT_EQ(Powers(two), c.left);
    }
}

TEST_F(Boosts, ActivationTakesOneEqualEntryOutOfTheInventory) {
    const Boost gold = MakeBoost(EBoostType::TAKE_GOLD, {10});
    Boost sameButValues = gold;
    sameButValues.value = {99};  // the values are not part of a boost's identity
    const Boost other = MakeBoost(EBoostType::TAKE_WOOD, {5}, 2);
    player().boostInventory = {gold, other, gold};

    Activate({sameButValues, MakeBoost(EBoostType::TAKE_IRON, {1}, 3)});
    ASSERT_EQ(player().boostInventory.size(), 2u);
    // Only the first match is taken and the rest keep their order: {gold, other, gold} becomes
    // {other, gold}.
    EXPECT_EQ(player().boostInventory[0], other);
    EXPECT_EQ(player().boostInventory[1], gold);
    EXPECT_EQ(GameData::Gold(), 99) << "the picked boost's own values apply";
    EXPECT_EQ(GameData::Iron(), 1) << "a boost no longer owned still applies";
    EXPECT_EQ(Events(), (std::vector<std::string>{"Use_boost type=TAKE_GOLD", "Use_boost type=TAKE_IRON"}));
    EXPECT_EQ(boosts->GetIcon(0), nullptr);
}

TEST_F(Boosts, NoOtherSceneConsumesBoosts) {
    engine::Engine::Shutdown();
    LoadScene("MainMenu");
    player().boostInventory = {MakeBoost(EBoostType::TAKE_GOLD, {10})};
    // Activate takes its list by value, so the move inside it leaves the inventory whole, and the
    // sizes below show what the manager itself did.
    Activate(player().boostInventory);
    EXPECT_EQ(player().boostInventory.size(), 1u);
    EXPECT_EQ(ActiveMissionData::boosts.size(), 1u);
    EXPECT_EQ(GameData::Gold(), 0);
}

}  // namespace
}  // namespace progression_test
