// The battles of a year end, on the examples the game's balance is built around.

#include "tests/campaign/CampaignFixture.h"

namespace campaign_test {
namespace {

// The field belongs to rival 1 and borders all four homes. Homes 0 and 1 are the player's (owner
// 0), home 2 is rival 1's and home 3 rival 2's, which is why the owner in the loop is i - 1 from
// the third home on.
class Wars : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        MakeCore();
        MakeAi(1);
        MakeAi(2);
        field = MakeRegion(1, 1, 0);
        for (int i = 0; i < 4; ++i) {
            homes[i] = MakeRegion(10 + i, i < 2 ? 0 : i - 1, 0);
            Link(homes[i], field);
        }
        Frame();
    }
    // A marcher of `owner` ordered from its home region into the field.
    Army* March(int owner, int power, int home = -1) {
        // Without an explicit home the index is owner + 1: the player marches from home 1, rival 1
        // from home 2 and rival 2 from home 3. The player's home 0 is used only when asked for.
        Region* from = homes[home >= 0 ? home : owner + 1];
        Army* a = Place(from, from->GetFreeArmyPoint(), owner, power);
        // The field is next to every home, so a refused order is reported here instead of
        // appearing later as a battle with an army missing.
        EXPECT_TRUE(a->SetTargetRegion(field));
        return a;
    }
    Region* field = nullptr;
    Region* homes[4] = {};  // two of the player's, one of each rival
};

TEST_F(Wars, RivalMarchersFightEachOtherFirst) {
    // Held through Ref because the losers are destroyed: after the frame below their references
    // read as empty, where a raw pointer would dangle.
    engine::Ref<Army> a100 = March(1, 100);
    engine::Ref<Army> a50 = March(1, 50);
    engine::Ref<Army> b120 = March(2, 120);
    wars->CalcWarRezult(field);
    EXPECT_EQ(a50->armyPower(), 30) << "120 beat 100 keeping 20, then 50 beat 20";
    EXPECT_EQ(field->GetArmy(1), a50.get()) << "the survivor reinforces its own region";
    EXPECT_EQ(field->ownerId(), 1);
    Frame();
    EXPECT_FALSE(a100);
    EXPECT_FALSE(b120);
}

// 80 against 80 leaves no marcher to go on to the slots, so the defender keeps its 10 although it
// is far weaker than either.
TEST_F(Wars, EqualMarchersBothFallAndTheDefendersAreNotTouched) {
    Army* defender = Place(field, 1, 1, 10);
    March(0, 80);
    March(1, 80);
    wars->CalcWarRezult(field);
    EXPECT_EQ(field->GetArmy(1), defender);
    EXPECT_EQ(defender->armyPower(), 10);
    EXPECT_EQ(field->ownerId(), 1);
    EXPECT_TRUE(field->armies.empty());
}

TEST_F(Wars, AssaultOnTheSlots) {
    struct Case {
        const char* name;
        std::vector<int> defenders;  // power per slot 1..3, 0 for empty
        std::vector<int> marchers;   // the player's, in order
        int owner;                   // the field's owner afterwards
        std::vector<int> slots;      // power per slot afterwards, 0 for empty
    };
    // Slots are fought from the highest down. 300 loses 150 in slot 3 and 100 in slot 1, and the
    // remaining 50 moves into slot 1. In the last case the first 60 falls and wears the defender
    // down to 40, and the second 60 keeps 20.
    const Case cases[] = {
        {"300 beats slot 3 then slot 1 and moves in", {100, 0, 150}, {300}, 0, {50, 0, 0}},
        {"100 against 100: both fall, the region keeps its owner", {100, 0, 0}, {100}, 1, {0, 0, 0}},
        {"90 against 100: the defender keeps 10", {100, 0, 0}, {90}, 1, {10, 0, 0}},
        {"no defenders: three move in, a fourth stays home", {0, 0, 0}, {5, 6, 7, 8}, 0, {5, 6, 7}},
        {"the next marcher steps in", {0, 0, 100}, {60, 60}, 0, {20, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left armies in the slots and changed the owner. They are
        // destroyed immediately so that the slots are free for Place in the same frame.
        for (int s = 1; s <= 3; ++s)
            if (Army* a = field->GetArmy(s)) engine::GameObject::DestroyImmediate(a->gameObject());
        field->ownerId(1);
        for (int s = 1; s <= 3; ++s)
            if (c.defenders[s - 1] > 0) Place(field, s, 1, c.defenders[s - 1]);
        std::vector<engine::Ref<Army>> marchers;
        // Marchers leave from the player's two homes in turn, so four of them need only two places
        // in each.
        for (size_t i = 0; i < c.marchers.size(); ++i) marchers.emplace_back(March(0, c.marchers[i], static_cast<int>(i % 2)));
        wars->CheckRegionWars();
        Frame();  // the fallen go
        EXPECT_EQ(field->ownerId(), c.owner);
        for (int s = 1; s <= 3; ++s) {
            Army* a = field->GetArmy(s);
            EXPECT_EQ(a ? a->armyPower() : 0, c.slots[s - 1]) << "slot " << s;
        }
        EXPECT_TRUE(field->armies.empty());
        for (const auto& m : marchers)
            if (m) {
                EXPECT_EQ(m->GetTargetRegion(), nullptr) << "no order left after the battle";
            }
        // A marcher that found no room is still in its home and would take up a place there in the
        // next case.
        for (Region* h : homes)
            for (int s = 1; s <= 3; ++s)
                if (Army* a = h->GetArmy(s)) engine::GameObject::DestroyImmediate(a->gameObject());
    }
}

// Only slot 3 is free, and it goes to the army that was ordered first. The second keeps its place
// in home 1 but loses its order, so it does not try again next year.
TEST_F(Wars, ReinforcementsIntoAFullOwnRegionStayHome) {
    field->ownerId(0);
    Place(field, 1, 0, 5);
    Place(field, 2, 0, 5);
    Army* first = March(0, 10, 0);
    Army* second = March(0, 10, 1);
    wars->CalcWarRezult(field);
    EXPECT_EQ(field->GetArmy(3), first);
    EXPECT_EQ(second->region.get(), homes[1]);
    EXPECT_EQ(second->GetTargetRegion(), nullptr);
}

TEST_F(Wars, RegionsFightInMapOrderSoADefenderMarchesWithWhatItHasLeft) {
    // The field (registered first) is fought over before the army in it marches on.
    Region* beyond = MakeRegion(2, 2, 0);
    Link(field, beyond);
    Frame();
    Army* defender = Place(field, 1, 1, 100);
    ASSERT_TRUE(defender->SetTargetRegion(beyond));
    March(0, 40);
    // In the field, 100 beats 40 and keeps 60; then those 60 take the undefended region beyond. In
    // the opposite order the defender would leave with its full 100 and the 40 would meet an empty
    // field.
    wars->CheckRegionWars();
    EXPECT_EQ(defender->armyPower(), 60);
    EXPECT_EQ(defender->region.get(), beyond);
    EXPECT_EQ(beyond->ownerId(), 1);
}

}  // namespace
}  // namespace campaign_test
