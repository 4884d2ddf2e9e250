// Chests: the drop draws, the award on a first win, the timers on the UTC clock, opening,
// opening at once, and records that do not read.

#include <limits>

#include "progression/play/ChestManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

using namespace std::chrono_literals;
using progression::UtcClock;
using Kind = ArmiesType;

// The fixture sets up three chest types with equal contents but different timers: 15 minutes, one
// hour and none. Tests fill the player's list with Hold, then move the clock or the stored opening
// time, and read the result from the list and from opened, which records each E_OpenChest event.
// The clock starts at noon on 2024-05-01, so the expected times can be written out in full.
class Chests : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        ChestConfig iron;
        iron.chestType = ChestType::IRON;
        iron.maxCards = 5;
        // The upper bound is excluded, so a range of 5 to 6 yields exactly 5 diamonds and the
        // totals can be checked without tolerance.
        iron.minDiamond = 5;
        iron.maxDiamond = 6;
        iron.diamondDropChange = 1;
        // Each entry holds a kind, its weight in the random draws and its guaranteed count. Two
        // villagers and one archer are certain, which leaves 5 - 3 = 2 random draws, and only the
        // swordman has a weight to be drawn.
        iron.cardDropConfigs = {{Kind::VILLAGER, 0, 2}, {Kind::ARCHERS, 0, 1}, {Kind::SWORDMAN, 1, 0}};
        iron.secondForOpen = 900;
        iron.fastOpenMinuteCost = 2;
        ChestConfig steel = iron;
        steel.chestType = ChestType::STEEL;
        steel.secondForOpen = 3600;
        ChestConfig instant = iron;
        instant.chestType = ChestType::NEFRIT;
        instant.secondForOpen = 0;
        ChestConfigSO::Shared().chestConfigs = {iron, steel, instant};
        ChestConfigSO::Shared().chestDropConfigs = {{ChestType::IRON, 0.5f}, {ChestType::STEEL, 0.3f}};
        chests = Make<ChestManager>("ChestManager");
        // The cards arrive by reference, so they are copied into the record for checks made after
        // the event has ended.
        ChestManager::E_OpenChest.Add(this, [this](ChestType t, const std::vector<CardData>& cards, int32_t d) {
            opened.push_back({t, cards, d});
        });
    }
    void TearDown() override {
        ChestManager::E_OpenChest.Remove(this);
        // lastAdd is static and would otherwise carry the last award into the next test.
        ChestManager::lastAdd = ChestType::NONE;
        ProgressionTest::TearDown();
    }
    std::vector<ChestData>& list() { return player().userChestData; }
    // Replaces the whole list with chests whose timer text is empty, which means not started.
    void Hold(std::vector<ChestType> types) {
        list().clear();
        for (ChestType t : types) list().push_back(ChestData{t, {}});
    }

    struct Opened {
        ChestType type;
        std::vector<CardData> cards;
        int32_t diamonds;
    };
    ChestManager* chests = nullptr;
    std::vector<Opened> opened;
};

TEST_F(Chests, TheDropTableComparesStrictlyOnBothSides) {
    struct Case { float value; ChestType type; };
    // The shares are laid end to end: iron owns the values between 0 and 0.5, steel those between
    // 0.5 and 0.8. A value exactly on a border, such as 0.5, belongs to neither and gives no
    // chest.
    const Case cases[] = {{0.9f, ChestType::NONE}, {0.5f, ChestType::NONE}, {0.6f, ChestType::STEEL},
                          {0.25f, ChestType::IRON}, {0.0f, ChestType::NONE}, {0.8f, ChestType::NONE}};
    for (const Case& c : cases) EXPECT_EQ(chests->GetChestType(c.value), c.type) << c.value;
}

TEST_F(Chests, AFirstWinAmongTheFirstFiveAlwaysGivesAChestAReplayNever) {
    // A single share of 1 makes iron the result for any draw strictly between 0 and 1, so only the
    // award rules decide the cases.
    ChestConfigSO::Shared().chestDropConfigs = {{ChestType::IRON, 1.0f}};
    struct Case { int32_t levelId, lastLevel; size_t held; ChestType added; };
    // A win is a first win when levelId equals lastLevel, so 4/4 is the fifth mission won for the
    // first time. Two held chests leave room for a third; three fill the list.
    const Case cases[] = {
        {0, 0, 0, ChestType::IRON},
        {4, 4, 2, ChestType::IRON},
        {4, 4, 3, ChestType::NONE},  // a full list
        {1, 4, 0, ChestType::NONE},  // a replay
    };
    for (const Case& c : cases) {
        Hold(std::vector<ChestType>(c.held, ChestType::STEEL));
        ActiveMissionData::levelId = c.levelId;
        player().lastLevel(c.lastLevel);
        chests->CheckAddChest();
        // The third case expects NONE right after a case that gave iron, so each check has to
        // reset lastAdd even when nothing is awarded.
        EXPECT_EQ(ChestManager::lastAdd, c.added) << c.levelId << "/" << c.lastLevel;
        EXPECT_EQ(list().size(), c.added == ChestType::NONE ? c.held : c.held + 1);
    }
    EXPECT_TRUE(Logged("Add chest IRON"));
    EXPECT_EQ(Events().front(), "Add_cheast type=IRON");

    // From the sixth mission on, one win in five.
    int given = 0;
    for (int k = 0; k < 1000; ++k) {
        // Without this, three awards would fill the list and block all later ones.
        list().clear();
        ActiveMissionData::levelId = 5;
        player().lastLevel(5);
        chests->CheckAddChest();
        given += ChestManager::lastAdd != ChestType::NONE;
    }
    // One in five of 1000 wins is 200 on average, with a standard deviation of about 13, so these
    // bounds lie almost four deviations away and chance alone rarely breaks them.
    EXPECT_GT(given, 150);
    EXPECT_LT(given, 250);
}

TEST_F(Chests, OpeningGivesGuaranteedAndRandomCardsAndMergesThem) {
    player().userCardData = {CardData{Kind::VILLAGER, 1, 2}};
    player().diamonds(10);
    Hold({ChestType::IRON});
    // An opening time one second in the past makes the chest ready without moving the clock.
    list()[0].openTime(UtcClock::Now() - 1s);
    chests->OpenChest(0);

    ASSERT_EQ(opened.size(), 1u);
    const auto& got = opened[0].cards;
    ASSERT_EQ(got.size(), 3u) << "two random draws of the one weighted kind make one entry";
    EXPECT_EQ(got[0].armiesType, Kind::VILLAGER);
    EXPECT_EQ(got[0].cardsCount, 2);
    EXPECT_EQ(got[1].armiesType, Kind::ARCHERS);
    EXPECT_EQ(got[1].cardsCount, 1);
    EXPECT_EQ(got[2].armiesType, Kind::SWORDMAN);
    EXPECT_EQ(got[2].cardsCount, 2);
    EXPECT_EQ(opened[0].diamonds, 5) << "drawn from 5 (included) to 6 (excluded)";
    EXPECT_EQ(player().diamonds(), 15);

    ASSERT_EQ(player().userCardData.size(), 3u);
    // The villager goes from 1 to 1 + 2 = 3 and keeps its level; kinds not yet held are appended
    // as new cards.
    EXPECT_EQ(player().userCardData[0].cardsCount, 3) << "added to the card held";
    EXPECT_EQ(player().userCardData[0].level, 2);
    EXPECT_EQ(player().userCardData[2].armiesType, Kind::SWORDMAN);
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(Logged("Open chest IRON"));
    EXPECT_EQ(Events().back(), "Open_chest type=IRON");
}

// One call, StartOpenChest, does different things depending on the chest's state: it starts a
// waiting chest, refuses while another one is unlocking, leaves the unlocking chest in the list,
// and opens a ready one. The steps below take the list through these states in turn, so their
// order matters.
TEST_F(Chests, OnlyOneChestUnlocksAtATime) {
    Hold({ChestType::IRON, ChestType::STEEL});
    chests->StartOpenChest(0);
    EXPECT_TRUE(list()[0].IsUnlocking());
    EXPECT_EQ(list()[0]._openTime, "2024-05-01T12:15:00Z");

    chests->StartOpenChest(1);
    EXPECT_FALSE(list()[1].IsStarted());
    EXPECT_TRUE(Logged("\xD0\xA1hest is already opening: IRON"));

    chests->StartOpenChest(0);  // unlocking: the open-now offer, nothing opens
    EXPECT_EQ(list().size(), 2u);

    // One second more than iron's 900, so the timer has run out.
    UtcClock::Advance(901s);
    chests->StartOpenChest(0);  // ready: it opens, and the steel chest moving up starts at once
    ASSERT_EQ(list().size(), 1u);
    EXPECT_EQ(list()[0].chestType, ChestType::STEEL);
    EXPECT_TRUE(list()[0].IsUnlocking());

    // One chest is left, so index 1 is the first one past the end. None of these calls may open or
    // remove anything.
    for (int32_t index : {-1, 1, 7}) chests->StartOpenChest(index);  // outside the list
    for (int32_t index : {-1, 1, 7}) chests->OpenChest(index);
    EXPECT_EQ(list().size(), 1u);

    Hold({ChestType::NEFRIT});  // no timer: opens on the tap
    chests->StartOpenChest(0);
    EXPECT_TRUE(list().empty());
    // The iron chest and the one without a timer; the steel chest was only started.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Chests, TheOpenNowPriceRoundsUpTheRemainingMinutes) {
    Hold({ChestType::IRON});
    ChestData& chest = list()[0];
    // A copy, so that changing the price per minute does not alter the shared config.
    ChestConfig config = *chests->GetChestConfig(ChestType::IRON);
    struct Case { std::chrono::seconds left; float perMinute; int32_t price; };
    // The price is rounded up after the multiplication, not the minutes before it: 1830 s is 30.5
    // minutes, times 2 gives 61, where rounding first would give 62. In the last case 5,256,000
    // minutes times 1000 exceeds the 32-bit range and is held at its maximum. A timer at or past
    // its end costs nothing.
    const Case cases[] = {{1830s, 2, 61}, {29s, 1, 1}, {60s, 0.5f, 1}, {0s, 2, 0}, {-5s, 2, 0},
                          {315360000s, 1000, INT32_MAX}};  // ten years at 1000 a minute: held at the ceiling
    for (const Case& c : cases) {
        chest.openTime(UtcClock::Now() + c.left);
        config.fastOpenMinuteCost = c.perMinute;
        EXPECT_EQ(ChestManager::OpenNowPrice(chest, config), c.price) << c.left.count() << " s";
    }
    chest._openTime.clear();
    EXPECT_EQ(ChestManager::OpenNowPrice(chest, config), 0) << "not started";
}

TEST_F(Chests, OpeningAtOnceNeedsTheDiamondsAndTakesTimeOffMovesTheTimer) {
    Hold({ChestType::STEEL, ChestType::IRON});
    chests->StartOpenChest(1);
    player().diamonds(60);
    // The price comes from the caller and is charged as given. With 60 diamonds a price of 61 is
    // refused, and neither the list nor the balance changes.
    chests->FastOpenChest(&list()[1], 61);
    EXPECT_EQ(list().size(), 2u) << "too few diamonds";
    EXPECT_EQ(player().diamonds(), 60);

    chests->SubstractOpenChestTime(&list()[1], 10);
    // The iron timer was due at 12:15, and ten minutes off makes it 12:05.
    EXPECT_EQ(list()[1]._openTime, "2024-05-01T12:05:00Z");
    chests->SubstractOpenChestTime(&list()[0], 60);
    EXPECT_FALSE(list()[0].IsStarted()) << "a waiting chest keeps waiting";

    // Opening removes the chest from the list, so the pointer passed here must not be used again;
    // the checks below index the list anew.
    chests->FastOpenChest(&list()[1], 60);
    EXPECT_EQ(player().diamonds(), 5) << "paid 60, then the chest's 5";
    ASSERT_EQ(list().size(), 1u);
    EXPECT_EQ(list()[0].chestType, ChestType::STEEL);
}

TEST_F(Chests, TimerTextsOfOlderSavesReadAndDamagedOnesCountAsNotStarted) {
    struct Case { const char* text; bool started; const char* written; };
    // Slashes put the month first and dots put the day first. In the 12-hour form, 12:30 AM is
    // 00:30 and 1:05:09 PM is 13:05:09. Text without a zone is read as UTC. Impossible dates, and
    // an hour of 13 with PM, count as unreadable rather than being moved to a nearby date.
    const Case cases[] = {
        {"2024-05-01T12:30:00Z", true, "2024-05-01T12:30:00Z"},
        {"2024-05-01T12:30:00", true, "2024-05-01T12:30:00Z"},
        {"05/01/2024 12:30:00", true, "2024-05-01T12:30:00Z"},
        {"01.05.2024 12:30:00", true, "2024-05-01T12:30:00Z"},
        {"5/1/2024 12:30:00 PM", true, "2024-05-01T12:30:00Z"},
        {"5/1/2024 12:30:00 AM", true, "2024-05-01T00:30:00Z"},
        {"12/31/2023 1:05:09 PM", true, "2023-12-31T13:05:09Z"},
        {"5/1/2024 13:30:00 PM", false, nullptr},
        {"31.02.2024 12:30:00", false, nullptr},
        {"", false, nullptr},
        {"yesterday", false, nullptr},
        {"13/45/2024 12:30:00", false, nullptr},
        {"2024-02-30T00:00:00Z", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ChestData chest{ChestType::IRON, c.text};
        EXPECT_EQ(chest.IsStarted(), c.started);
        if (c.written) {
            // Reading and writing back turns each older form into the one ending in Z.
            chest.openTime(chest.openTime());
            EXPECT_EQ(chest._openTime, c.written);
        }
    }
    // A damaged record in the list does not block the others: it simply starts when tapped.
    Hold({ChestType::IRON, ChestType::STEEL});
    list()[0]._openTime = "\xff garbage";
    chests->StartOpenChest(1);
    EXPECT_TRUE(list()[1].IsUnlocking());
}

TEST_F(Chests, GivenChestsNeedAKnownTypeAndRoom) {
    EXPECT_FALSE(chests->AddChest(ChestType::NONE));
    EXPECT_FALSE(chests->AddChest(ChestType::SPIKED)) << "no config";
    EXPECT_FALSE(chests->AddChest(ChestType{77}));
    EXPECT_TRUE(chests->AddChest(ChestType::STEEL));
    // Three chests fill the list, so even a configured type is refused now. The call without an
    // argument reports the same refusal as NONE.
    Hold({ChestType::IRON, ChestType::IRON, ChestType::IRON});
    EXPECT_FALSE(chests->AddChest(ChestType::STEEL));
    EXPECT_EQ(chests->AddChest(), ChestType::NONE);
    EXPECT_EQ(chests->GetChestName(ChestType::IRON), "OPEN CHEST");
}

// On the exact clock there is no second in which a chest is neither unlocking nor ready, and a
// tap in the second its timer runs out opens it instead of restarting the timer.
TEST_F(Chests, TheSecondATimerRunsOutIsReadyAndATapThenOpensTheChest) {
    using UtcExact = progression::UtcExactTime;
    Hold({ChestType::IRON});
    chests->StartOpenChest(0);
    const UtcExact ready{list()[0].openTime()};
    const ChestConfig& config = *chests->GetChestConfig(ChestType::IRON);
    // The moment the timer ends already belongs to ready. One millisecond earlier the chest still
    // unlocks and costs 1, because any remainder is rounded up; at zero the price is 0.
    struct Case { std::chrono::milliseconds offset; bool unlocking, isReady; int32_t price; };
    for (const Case& c : {Case{-500ms, true, false, 1}, Case{-1ms, true, false, 1}, Case{0ms, false, true, 0},
                          Case{300ms, false, true, 0}}) {
        SCOPED_TRACE(c.offset.count());
        // Each case sets the clock from the same ready time, so the offsets do not add up.
        UtcClock::SetExact(ready + c.offset);
        EXPECT_EQ(list()[0].IsUnlocking(), c.unlocking);
        EXPECT_EQ(list()[0].IsReady(), c.isReady);
        EXPECT_EQ(ChestManager::OpenNowPrice(list()[0], config), c.price);
    }
    UtcClock::SetExact(ready + 400ms);
    chests->StartOpenChest(0);
    EXPECT_TRUE(list().empty());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Chests, TheTimerStartsFromTheExactTimeAndHugeOrNaNTimersAreClamped) {
    struct Case { float secondForOpen; const char* openTime; bool opensAtOnce; };
    // In the first case 12:00:00.700 plus 900.5 s is 12:15:01.200, stored as 12:15:01; starting
    // from the whole second would give 12:15:00. Huge and infinite timers are held at 3650 days,
    // which ends on 29 April because two leap days fall in between. NaN and negative values count
    // as no timer.
    const Case cases[] = {
        {900.5f, "2024-05-01T12:15:01Z", false},  // tapped at 12:00:00.700
        {1e30f, "2034-04-29T12:00:00Z", false},   // ten years of 365 days
        {std::numeric_limits<float>::infinity(), "2034-04-29T12:00:00Z", false},
        {std::numeric_limits<float>::quiet_NaN(), nullptr, true},
        {-3, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondForOpen);
        // The config is changed after the manager was made and still takes effect, since it is
        // read at the tap.
        ChestConfigSO::Shared().chestConfigs[0].secondForOpen = c.secondForOpen;
        UtcClock::SetExact(progression::UtcExactTime(Noon()) + 700ms);
        Hold({ChestType::IRON});
        opened.clear();
        chests->StartOpenChest(0);
        if (c.opensAtOnce) {
            EXPECT_TRUE(list().empty());
            EXPECT_EQ(opened.size(), 1u);
        } else {
            ASSERT_EQ(list().size(), 1u);
            EXPECT_EQ(list()[0]._openTime, c.openTime);
            EXPECT_GT(ChestManager::OpenNowPrice(list()[0], ChestConfigSO::Shared().chestConfigs[0]), 0);
        }
    }
}

// A chest whose type has no config can be neither started nor opened, but it must not disappear
// from the player's list either.
TEST_F(Chests, AChestWithoutAConfigIsKeptWithAWarning) {
    Hold({ChestType::SPIKED});  // no config, for instance while a remote document lacks it
    chests->StartOpenChest(0);
    ASSERT_EQ(list().size(), 1u);
    EXPECT_FALSE(list()[0].IsStarted());
    // Even with its timer run out the chest stays: both calls below leave it alone, as nothing
    // defines its contents.
    list()[0].openTime(UtcClock::Now() - 1s);  // started and ready under an older balance
    chests->StartOpenChest(0);
    chests->OpenChest(0);
    EXPECT_EQ(list().size(), 1u);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Logged("[ChestManager] No ChestConfig for chest SPIKED: it stays in the list until its config is back"));
}

}  // namespace
}  // namespace progression_test
