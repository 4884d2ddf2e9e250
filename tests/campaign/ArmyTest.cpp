// Armies: raising them for resources, march orders, the move mode and carrying orders out.

#include <memory>

#include "campaign/ArmiesManager.h"
#include "ui/campaign_screen/RegionAction.h"
#include "progression/cards/CardManager.h"
#include "tests/campaign/CampaignFixture.h"

namespace campaign_test {
namespace {

// Follows an army through a small hand-built scene: raising it against a price, giving, replacing
// and cancelling march orders, and carrying them out. SetUp provides the controllers, one ARCHERS
// card and the player's region home, and tests that raise armies for resources state the price
// through Price. Other tests put armies straight into slots with Place, which charges nothing.
// Orders are given either directly on the army or through the region controller's move mode, and
// the results are read from the slots, the regions' armies lists and the resource stocks.
class Armies : public CampaignTest {
protected:
    void SetUp() override {
        // The base class empties the shared balance assets, so it must run before the card is
        // filled in below.
        CampaignTest::SetUp();
        MakeCore();
        CardConfigSO::Shared().cardConfig = {{ArmiesType::ARCHERS, "Archers", 400, {50}, {2}, {10}}};
        cards = Make<CardManager>("CardManager");
        manager = Make<ArmiesManager>("ArmiesManager");
        home = MakeRegion(1, 0, 100);
        Frame();
        // CreateArmies takes no region, and the tests expect its armies here. This also relies on
        // MakeCore having set controller.
        controller->activeRegion = home;  // the region the player tapped
    }
    // Replaces the whole list, so ARCHERS is the one kind with a price and MAGE has no record.
    void Price(std::vector<cost> price) { ArmiesConfigSO::Shared().armiesConfigs = {{ArmiesType::ARCHERS, std::move(price)}}; }

    CardManager* cards = nullptr;
    ArmiesManager* manager = nullptr;
    Region* home = nullptr;
};

TEST_F(Armies, RaisingChargesThePriceOnlyWhenAnArmyIsPlaced) {
    struct Case {
        const char* name;
        std::vector<cost> price;
        int gold, wood;  // stocks before
        bool raised;
        int goldAfter, woodAfter;
    };
    // In the first case the gold alone would do, but the missing wood must leave the gold
    // untouched as well: 100 and 49 stay as they are. In the last, 10 gold is enough because the
    // entry of 5000 is passed over.
    const Case cases[] = {
        {"one wood short", {{EFactoryType::GOLD, 100}, {EFactoryType::WOOD, 50}}, 100, 49, false, 100, 49},
        {"exactly enough", {{EFactoryType::GOLD, 100}, {EFactoryType::WOOD, 50}}, 100, 50, true, 0, 0},
        {"an entry of no kind is neither asked nor charged", {{EFactoryType{999}, 5000}, {EFactoryType::GOLD, 10}}, 10, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the army left by the previous case at once, so that slot 1 shows the result of
        // this case alone.
        for (int slot = 1; slot <= 3; ++slot)
            if (Army* a = home->GetArmy(slot)) engine::GameObject::DestroyImmediate(a->gameObject());
        Price(c.price);
        GameData::Gold(c.gold);
        GameData::Wood(c.wood);
        manager->CreateArmies(ArmiesType::ARCHERS);
        EXPECT_EQ(home->GetArmy(1) != nullptr, c.raised);
        EXPECT_EQ(GameData::Gold(), c.goldAfter);
        EXPECT_EQ(GameData::Wood(), c.woodAfter);
    }
    // Slots are cleared at the start of a case and not at its end, so the army from the last case
    // is still standing here.
    Army* raised = home->GetArmy(1);
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->armyPower(), 400) << "the card's power";
    EXPECT_EQ(raised->armiesType, ArmiesType::ARCHERS);
    EXPECT_EQ(raised->ownerId(), 0);
}

TEST_F(Armies, AFullRegionOrAKindWithoutPriceChargesNothing) {
    Price({{EFactoryType::GOLD, 10}});
    GameData::Gold(1000);
    Place(home, 1, 0, 1);
    Place(home, 3, 0, 1);
    manager->CreateArmies(ArmiesType::ARCHERS);
    EXPECT_NE(home->GetArmy(2), nullptr) << "the free middle slot";
    manager->CreateArmies(ArmiesType::ARCHERS);
    manager->CreateArmies(ArmiesType::MAGE);  // no price record
    // Only the first of the three calls places an army, so the price is taken once: 1000 - 10 =
    // 990.
    EXPECT_EQ(GameData::Gold(), 990);
}

TEST_F(Armies, MarchOrders) {
    Region* b = MakeRegion(2, 0, 0);
    Region* c = MakeRegion(3, 1, 0);
    Region* oneWay = MakeRegion(4, 1, 0);
    Link(home, b);
    Link(home, c);
    home->neigborRegions.emplace_back(oneWay);  // oneWay does not list home
    Frame();
    Army* army = Place(home, 1, 0, 100);

    // Refused although home lists this region, so the link in home's own list is not enough.
    EXPECT_FALSE(army->SetTargetRegion(oneWay));
    EXPECT_FALSE(army->SetTargetRegion(nullptr));
    EXPECT_TRUE(army->SetTargetRegion(b));
    // This list holds armies ordered to march here, not those standing in the region's slots.
    EXPECT_EQ(b->armies.size(), 1u);
    EXPECT_TRUE(army->SetTargetRegion(c));  // a new order replaces the old one
    EXPECT_TRUE(b->armies.empty());
    EXPECT_EQ(c->armies.size(), 1u);
    EXPECT_EQ(army->GetTargetRegion(), c);
    EXPECT_FALSE(army->SetTargetRegion(oneWay));
    EXPECT_EQ(army->GetTargetRegion(), c) << "a refused order keeps the earlier one";
}

TEST_F(Armies, TheArrowPointsAtTheTarget) {
    Region* lower = MakeRegion(2, 1, 0);
    Link(home, lower);
    Frame();
    Army* army = Place(home, 1, 0, 100);
    army->arrowImage = engine::GameObject::Create("Arrow", army->gameObject())->AddComponent<engine::ui::Image>();
    // Starts hidden, so that finding it active later shows that the order switched it on.
    army->arrowImage->gameObject()->SetActive(false);
    home->gameObject()->localPosition = {0, 0};
    lower->gameObject()->localPosition = {30, -30};
    ASSERT_TRUE(army->SetTargetRegion(lower));
    EXPECT_TRUE(army->arrowImage->gameObject()->activeSelf());
    EXPECT_NEAR(army->arrowAngle, -45, 1e-3) << "turned the other way for a target lower down";
    // The target lies 30 across and 30 down, a distance of 42.4264 at -45 degrees. The expected
    // width is that distance times 75, about 3182.
    EXPECT_NEAR(army->arrowWidth, 42.4264f * 75, 0.1f);
    army->ClearTarget();
    EXPECT_FALSE(army->arrowImage->gameObject()->activeSelf());
}

TEST_F(Armies, MoveModeGivesCancelsOrDropsTheOrderAndAlwaysEnds) {
    Region* b = MakeRegion(2, 1, 0);
    Region* far = MakeRegion(3, 1, 0);
    Link(home, b);
    Frame();
    Army* army = Place(home, 2, 0, 100);

    controller->SetMoveArmyMode(home, 2);
    EXPECT_TRUE(controller->isMoveArmy);
    controller->RegionBtn(b);
    EXPECT_EQ(army->GetTargetRegion(), b);
    EXPECT_FALSE(controller->isMoveArmy);
    EXPECT_EQ(controller->armyId, -1);

    // Every tap ends the mode, so it is entered again before each step. The order to b from the
    // step above still stands.
    controller->SetMoveArmyMode(home, 2);
    controller->RegionBtn(far);
    EXPECT_EQ(army->GetTargetRegion(), b) << "a distant region gives no order";
    EXPECT_FALSE(controller->isMoveArmy);

    controller->SetMoveArmyMode(home, 2);
    controller->RegionBtn(home);
    EXPECT_EQ(army->GetTargetRegion(), nullptr) << "tapping the army's own region cancels";
    EXPECT_TRUE(b->armies.empty());

    controller->SetMoveArmyMode(home, 2);
    progress->EndYear();
    EXPECT_FALSE(controller->isMoveArmy) << "a year end leaves the mode";
}

TEST_F(Armies, AMarchWithoutPowerOrIntoAFullRegionStaysAtHome) {
    Region* full = MakeRegion(2, 0, 0);
    Link(home, full);
    Frame();
    for (int slot = 1; slot <= 3; ++slot) Place(full, slot, 0, 5);
    Army* blocked = Place(home, 1, 0, 50);
    Army* spent = Place(home, 2, 0, 0);
    Region* open = MakeRegion(3, 0, 0);
    Link(home, open);
    Frame();

    // Both orders are accepted: a full target or a lack of power stops the army only when the
    // march is carried out.
    ASSERT_TRUE(blocked->SetTargetRegion(full));
    ASSERT_TRUE(spent->SetTargetRegion(open));
    blocked->MoveToRegion();
    spent->MoveToRegion();
    EXPECT_EQ(blocked->region.get(), home);
    EXPECT_EQ(spent->region.get(), home);
    EXPECT_EQ(blocked->GetTargetRegion(), nullptr);
    // Three armies stand in this region, yet the list is empty because the failed march has
    // withdrawn its order.
    EXPECT_TRUE(full->armies.empty());
    EXPECT_TRUE(open->armies.empty());
}

TEST_F(Armies, ARivalsNewArmyShowsItsKindAndTheRivalsBanner) {
    const engine::Color enemy(0.9f, 0.1f, 0.1f, 1);
    // The colour is captured by value, so the function kept by the controller does not depend on
    // this test's local variable.
    controller->armyMarker = [enemy](engine::GameObject* parent) {
        auto* go = engine::GameObject::Create("Army", parent);
        auto* army = go->AddComponent<Army>();
        army->enemyColor = enemy;
        army->banner = engine::GameObject::Create("Banner", go)->AddComponent<engine::ui::Image>();
        army->icon = engine::GameObject::Create("Icon", go)->AddComponent<engine::ui::Image>();
        army->powerText = engine::GameObject::Create("Power", go)->AddComponent<engine::ui::Text>();
        return go;
    };
    // This region belongs to owner 1, unlike home, which belongs to owner 0, the player's side in
    // these tests.
    Region* theirs = MakeRegion(2, 1, 0);
    Frame();
    auto picture = std::make_shared<const engine::ui::Sprite>("archers", 4, 4);
    Army* army = controller->CreateArmy(250, theirs, 1, picture);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->icon->sprite, picture);
    EXPECT_EQ(army->banner->color, enemy);
    EXPECT_EQ(army->powerText->text, "250");
    EXPECT_EQ(army->gameObject()->parent(), theirs->gameObject());
}

}  // namespace
}  // namespace campaign_test
