// A mission left and continued, and actions taken back, on the shipped campaign played by the
// simulation's bot: a continued mission stands where it stood and goes on as one never left;
// an undone action leaves the state as if it had never been given.

#include <random>

#include "balance/MissionListSO.h"
#include "campaign/Army.h"
#include "campaign/GameData.h"
#include "campaign/MissionKeeper.h"
#include "campaign/MissionSnapshot.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/Random.h"
#include "sim/BotPlayer.h"
#include "sim/MissionRunner.h"
#include "tests/sim/SimFixture.h"

namespace sim_test {
namespace {

using sim::MissionRunner;

constexpr double kFrame = 1.0 / 60;

// Two records are compared as their stored text, which a failure shows from where they part.
::testing::AssertionResult SameRecord(const SavedMission& a, const SavedMission& b) {
    const std::string x = a.ToJson(), y = b.ToJson();
    if (x == y) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < x.size() && at < y.size() && x[at] == y[at]) ++at;
    const size_t from = at > 80 ? at - 80 : 0;
    return ::testing::AssertionFailure() << "the records part at " << at << ":\n  " << x.substr(from, 200) << "\n  "
                                         << y.substr(from, 200);
}

class Keeping : public SimTest {
protected:
    // A new mission, as the campaign scene starts it.
    void Enter(int32_t mission) {
        ASSERT_TRUE(MissionRunner::EnterMission(mission));
        MissionKeeper::MissionStarted();
    }
    void PlayYears(int years) {
        for (int y = 0; y < years; ++y) {
            sim::BotPlayer bot;
            bot.PlayYear();
            engine::Engine::Tick(kFrame);
        }
    }
    // The process ends and the game starts anew in it; the saved text is all that is left.
    void Relaunch() {
        engine::StaticReset::Relaunch();
        scenes::RegisterAll();
    }
    void Continue(const std::string& saved, int32_t mission) {
        MissionKeeper::Continue(SavedMission::FromJson(saved));
        Enter(mission);
    }
    // The mission with the largest map of the shipped campaign.
    static int32_t LargestMission() {
        return static_cast<int32_t>(MissionListSO::Shared().mission.size()) - 1;
    }
};

TEST_F(Keeping, ARecordReadsBackAsItWasWritten) {
    engine::Random::InitState(3);
    Enter(LargestMission());
    PlayYears(4);
    const SavedMission now = snapshot::Capture();
    EXPECT_FALSE(now.regions.empty());
    EXPECT_FALSE(now.armies.empty());
    EXPECT_TRUE(SameRecord(SavedMission::FromJson(now.ToJson()), now));
    std::string error;
    ASSERT_TRUE(snapshot::Restore(now, error)) << error;
    engine::Engine::Tick(kFrame);
    EXPECT_TRUE(SameRecord(snapshot::Capture(), now));
}

// Six years straight, against three years, a quit (at the year end, or after most of the
// fourth year's actions), a continue and the rest: the same final state, rivals' and events'
// draws included.
TEST_F(Keeping, AContinuedMissionPlaysAsOneNeverLeft) {
    for (const int32_t mission : {0, LargestMission()}) {
        engine::Random::InitState(11);
        Enter(mission);
        PlayYears(6);
        const SavedMission straight = snapshot::Capture();
        ASSERT_EQ(straight.year, 7) << "the mission lasts long enough to be left";
        Relaunch();
        for (const bool midYear : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "mission " << mission << (midYear ? ", left mid-year" : ", left at a year end"));
            engine::Random::InitState(11);
            Enter(mission);
            PlayYears(3);
            sim::BotPlayer bot;
            if (midYear) {
                bot.plan = sim::SavingPlan::ForCurrentMission();
                bot.BuyUpgrades();
                bot.RaiseAndMarch();
                bot.BuyRegions();
            }
            const SavedMission left = snapshot::Capture();
            const std::string saved = MissionKeeper::Current().ToJson();
            Relaunch();
            engine::Random::InitState(999);  // the new run's own draws must not matter
            Continue(saved, mission);
            engine::Engine::Tick(kFrame);
            EXPECT_TRUE(SameRecord(snapshot::Capture(), left)) << "the continued mission stands where it was left";
            if (midYear) {
                bot.EndYear();
                engine::Engine::Tick(kFrame);
            }
            PlayYears(midYear ? 2 : 3);
            EXPECT_TRUE(SameRecord(snapshot::Capture(), straight));
            Relaunch();
        }
    }
}

TEST_F(Keeping, AnUndoneArmyGivesBackItsPriceAndItsSlot) {
    engine::Random::InitState(5);
    Enter(0);
    EXPECT_FALSE(MissionKeeper::CheckUndo()) << "nothing to take back at the year's start";
    Region* home = GameData::regions.front().get();
    const int32_t slot = home->GetFreeArmyPoint();
    ASSERT_GT(slot, 0);
    const std::vector<ArmiesType> kinds = sim::BotPlayer::DeckKinds();
    ASSERT_FALSE(kinds.empty());
    const int32_t gold = GameData::Gold(), wood = GameData::Wood(), iron = GameData::Iron();
    ASSERT_TRUE(commands::Execute(commands::RaiseArmy{home->regionId, slot, kinds.front()})) << "the first army can be paid";
    ASSERT_TRUE(home->GetArmy(slot));
    EXPECT_TRUE(MissionKeeper::CheckUndo());

    ASSERT_TRUE(MissionKeeper::Undo());
    engine::Engine::Tick(kFrame);
    EXPECT_EQ(home->GetArmy(slot), nullptr);
    EXPECT_EQ(GameData::Gold(), gold);
    EXPECT_EQ(GameData::Wood(), wood);
    EXPECT_EQ(GameData::Iron(), iron);
    EXPECT_FALSE(MissionKeeper::CheckUndo());
    EXPECT_FALSE(MissionKeeper::Undo());
}

TEST_F(Keeping, UndoNeverReachesAcrossAYearEnd) {
    engine::Random::InitState(5);
    Enter(0);
    sim::BotPlayer bot;
    bot.BuyUpgrades();
    bot.RaiseAndMarch();
    ASSERT_TRUE(MissionKeeper::CheckUndo());
    bot.EndYear();
    EXPECT_FALSE(MissionKeeper::CheckUndo());
}

// One action of a random script: a raise, a march, an offer or an upgrade, with arguments
// that are often refused, as a careless player's taps are.
struct Action {
    int kind = 0;
    int32_t a = 0, b = 0, c = 0;
    Verdict Give() const {
        using namespace commands;
        switch (kind) {
            case 0: return Execute(RaiseArmy{a, b, static_cast<ArmiesType>(c)});
            case 1: return Execute(OrderMarch{a, b, c});
            case 2: return Execute(MakeOffer{a, b});
            default: return Execute(BuyUpgrade{static_cast<EFactoryType>(a), b});
        }
    }
};

Action RandomAction(std::mt19937& rng) {
    const auto& regions = RegionController::controller->regions;
    const auto pick = [&](int n) { return static_cast<int32_t>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    Region* r = regions[static_cast<size_t>(pick(static_cast<int>(regions.size())))].get();
    Action act;
    act.kind = pick(4);
    switch (act.kind) {
        case 0: act = {0, r->regionId, pick(3) + 1, pick(8) + 1}; break;
        case 1: {
            Region* to = r->neigborRegions.empty() ? r : r->neigborRegions[static_cast<size_t>(pick(static_cast<int>(r->neigborRegions.size())))].get();
            act = {1, r->regionId, pick(3) + 1, to->regionId};
            break;
        }
        case 2: act = {2, r->regionId, pick(4000), 0}; break;
        default: act = {3, pick(4), pick(4), 0}; break;
    }
    return act;
}

// Random scripts with undos among them, against the same scripts without the undone actions.
TEST_F(Keeping, AnUndoneScriptEndsAsOneNeverGiven) {
    for (uint32_t script = 1; script <= 6; ++script) {
        SCOPED_TRACE(script);
        std::mt19937 rng(script);
        engine::Random::InitState(script);
        Enter(static_cast<int32_t>(script % 3));
        PlayYears(2);
        std::vector<std::pair<Action, bool>> kept;  // what stays given, and whether it was done
        for (int step = 0; step < 30; ++step) {
            if (std::uniform_int_distribution<int>(0, 3)(rng) == 0) {
                const bool any = std::any_of(kept.begin(), kept.end(), [](const auto& k) { return k.second; });
                const bool undone = static_cast<bool>(MissionKeeper::Undo());
                EXPECT_EQ(undone, any);
                if (!undone) continue;
                while (!kept.back().second) kept.pop_back();
                kept.pop_back();
                continue;
            }
            const Action act = RandomAction(rng);
            kept.emplace_back(act, static_cast<bool>(act.Give()));
        }
        engine::Engine::Tick(kFrame);
        const SavedMission withUndos = snapshot::Capture();
        Relaunch();

        engine::Random::InitState(script);
        Enter(static_cast<int32_t>(script % 3));
        PlayYears(2);
        for (const auto& [act, done] : kept) EXPECT_EQ(static_cast<bool>(act.Give()), done);
        engine::Engine::Tick(kFrame);
        EXPECT_TRUE(SameRecord(snapshot::Capture(), withUndos));
        Relaunch();
    }
}

}  // namespace
}  // namespace sim_test
