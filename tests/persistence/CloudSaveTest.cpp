// The cloud save and sign-in against the game-services double: the start-up read and merge by
// play time, the writes and their play-time arithmetic, and the sign-in button.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Catalogue.h"
#include "engine/json/Serializer.h"
#include "persistence/CloudSave.h"
#include "persistence/GPGS_Manager.h"
#include "persistence/GoogleAuth.h"
#include "persistence/PersistantSave.h"
#include "persistence/PersistantSaveInstance.h"
#include "persistence/PlayerNotices.h"
#include "persistence/SaveFile.h"
#include "persistence/ShowGoogleAuthButton.h"
#include "persistence/TimeSpanText.h"
#include "progression/records/PlayerDataSO.h"
#include "services/game_services/FakeGameServices.h"
#include "services/game_services/GameServices.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using Quarn::Utils::ParseTimeSpan;
using Quarn::Utils::TimeSpan;
using Quarn::Utils::TimeSpanText;
using services::FakeGameServices;
using services::SavedGameRequestStatus;

// The day part shows from 24 hours on and the fraction when it is not zero, then with seven
// digits, one per 100 ns tick. 26 h 3 min 4 s is therefore written as one day, a dot and 02:03:04.
TEST(TimeSpanText, WritesTheShortForms) {
    EXPECT_EQ(TimeSpanText(TimeSpan::zero()), "00:00:00");
    EXPECT_EQ(TimeSpanText(12min + 5s + 500ms), "00:12:05.5000000");
    EXPECT_EQ(TimeSpanText(24h + 2h + 3min + 4s), "1.02:03:04");
    EXPECT_EQ(TimeSpanText(-(90s)), "-00:01:30");
}

TEST(TimeSpanText, ReadsWhatItWritesAndRefusesTheRest) {
    for (TimeSpan t : {TimeSpan::zero(), TimeSpan(12min + 5s + 500ms), TimeSpan(1234h + 1s), TimeSpan(1), TimeSpan(-(90s)),
                       TimeSpan::max(), TimeSpan(TimeSpan::max().count() - 1), -TimeSpan::max()})
        EXPECT_EQ(ParseTimeSpan(TimeSpanText(t)), t) << TimeSpanText(t);
    // The most negative span is written one tick short of it, and that reads back.
    EXPECT_EQ(ParseTimeSpan(TimeSpanText(TimeSpan::min())), -TimeSpan::max());
    // The reader has to notice the overflow. A tick count that wrapped would come back as a huge
    // negative span instead of a refusal.
    EXPECT_FALSE(ParseTimeSpan("10675199.02:48:05.4775808").has_value()) << "one tick past the largest span";
    // A number standing alone counts days, so "3" is 72 hours.
    EXPECT_EQ(ParseTimeSpan("3"), TimeSpan(72h));
    // Two fields are hours and minutes, not minutes and seconds, and spaces around the text are
    // skipped.
    EXPECT_EQ(ParseTimeSpan(" 00:10 "), TimeSpan(10min));
    // A short fraction is filled up on the right: .5 is 5000000 ticks, half a second, and not 5
    // ticks.
    EXPECT_EQ(ParseTimeSpan("00:00:01.5"), TimeSpan(1500ms));
    // Each text breaks one rule: fields in range (hour 24 is refused even after a day part), at
    // most seven fraction digits, no empty or extra field, no number past the range, nothing after
    // the end and a single sign.
    for (const char* bad : {"", "abc", "00:60:00", "24:00:00", "1.24:00:00", "00:00:00.12345678", "00:00:", "1:2:3:4",
                            "99999999999999999999", "00:10:00x", "--1"})
        EXPECT_FALSE(ParseTimeSpan(bad).has_value()) << bad;
}

// Gives each test a data folder, a recorded log, a clock moved by hand and the services double.
// Sign-in state, player data and save files are process-wide, so tests that run several cases
// reset them through SaveProcess or by hand before each StartUp.
class CloudSaveTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The process id keeps test binaries that run side by side out of each other's folder.
        // Removing the folder first clears what an earlier process with the same id may have left.
        dataDir = std::filesystem::temp_directory_path() / ("realms-cloud-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        Application::persistentDataPath(dataDir.string());
        // An exception line lands in both lists, so Logged finds it too, while the exceptions list
        // alone can show that nothing was thrown and logged.
        Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, LogType type) {
            log.push_back(text);
            if (type == LogType::Exception) exceptions.push_back(text);
        });
        // The lambda reads the member at each call, so a test moves the game's time by changing
        // clock. Ticking frames does not move it.
        CloudSave::now = [this] { return clock; };
        services_ = &services::GameServices::Emplace<FakeGameServices>();
    }
    // The folder goes after the base class has torn down, so files written during that step are
    // removed too. The error code overload keeps a failed removal from throwing.
    void TearDown() override {
        GameTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    // The start-up's kept object: sign-in and cloud save.
    GoogleAuth* StartUp() {
        // Nothing signs in yet. A test sets useGoogleAuth and seeds the slot, then calls
        // GoogleAuth::Auth and runs frames for the answers to arrive.
        GameObject* go = GameObject::Create("GoogleAuth");
        auto* auth = go->AddComponent<GoogleAuth>();
        go->AddComponent<CloudSave>();
        return auth;
    }
    // The default of six ticks is 0.6 s of game time, enough for the double's queued answers in
    // the sign-in, open, read and commit steps these tests wait for.
    static void Frames(int n = 6) {
        for (int i = 0; i < n; ++i) Engine::Tick(0.1f);
    }
    // Fills the slot behind the double's back, so neither calls nor commits records it and tests
    // can count what the game itself did. Seeding again replaces the whole payload.
    void SeedSlot(const std::string& payload) {
        services_->slots["Save"].metadata = {"Save", {}, {}, {}, false};
        services_->slots["Save"].data.assign(payload.begin(), payload.end());
    }
    // Builds the payload as another device would, from a PlayerDataSO turned to JSON. Without
    // cards the chest and the active heap are still filled in, which lets a test see that they
    // follow the cards and are not merged by themselves.
    static std::string Remote(int level, int diamonds, const std::string& playtime, bool withCards) {
        PlayerDataSO remote;
        remote.lastLevel(level);
        remote.diamonds(diamonds);
        remote.totalPlayTime_timespan = playtime;
        remote.tutorialComplete = true;  // never taken over
        remote.boostInventory.push_back(Boost{"Gold", 101, EBoostType{101}, {50}, 0, 10});
        if (withCards) remote.userCardData = {{ArmiesType::MAGE, 4, 2}};
        remote.userChestData = {ChestData{ChestType::STEEL, ""}};
        remote.activeArmiesHeap = 2;
        return remote.ToJson();
    }
    // A new process with the save files on: the copies kept aside go beside them.
    void SaveProcess() {
        using Quarn::Utils::PersistantSave::PersistantSave;
        // The order matters: sign-in, save and player state are cleared first, then the double's
        // records, then the folder, and Init comes last so that it starts on an empty folder with
        // default data.
        GoogleAuth::ResetForTests();
        GPGS_Manager::ResetForTests();
        PersistantSave::ResetForTests();
        PlayerDataSO::Shared() = PlayerDataSO();
        services_->signedIn = false;
        services_->commits.clear();
        services_->calls.clear();
        exceptions.clear();
        log.clear();
        // Notices queue up across cases. Draining them here makes a later call of Notices return
        // just what the current case caused.
        while (persistence::TakeNotice()) {
        }
        std::filesystem::remove_all(dataDir);
        // Init gets the address of the shared object. Tests may assign a whole new PlayerDataSO to
        // it afterwards, because assignment keeps that address.
        PersistantSave::Init(kSalt, kKey, "PersistantSave", {&PlayerDataSO::Shared()});
    }
    // Reading empties the queue, so a second call in the same test shows what was posted since the
    // first.
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        while (auto n = persistence::TakeNotice()) out.push_back(*n);
        return out;
    }
    // A search limited to position 0 is a starts-with test, so "cloud-Save-" does not match a file
    // named "unreadable-cloud-Save-...". If the folder does not exist, the error code leaves the
    // iterator at its end and the list comes back empty.
    std::vector<std::filesystem::path> KeptAside(const std::string& prefix) const {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dataDir / "PersistantSave", ec))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }
    // What the data file holds once the save writer is done.
    std::string SavedJson() const {
        // Writes finish in the background, so reading without this wait could see the previous
        // file. A file that cannot be read gives an empty text, in which no expected member is
        // found.
        Quarn::Utils::PersistantSave::PersistantSave::WaitForWrites();
        return Quarn::Utils::PersistantSave::SaveFile::Read(dataDir / "PersistantSave" / "PlayerDataSO.pso", kKey).value_or("");
    }
    // SaveProcess hands the key and the salt to Init, and the tests read the files back with the
    // same key.
    static constexpr const char* kKey = "wqxe7093PLMK2461";
    static constexpr int32_t kSalt = 5;

    bool Logged(const std::string& part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::filesystem::path dataDir;
    std::vector<std::string> log, exceptions;
    FakeGameServices* services_ = nullptr;
    // Starts at the real time and then stands still, so play-time totals depend on the steps of a
    // test and not on how fast it runs.
    CloudSave::Clock::time_point clock = CloudSave::Clock::now();
};

// Each case is a full start-up with its own slot. The local side has 5 diamonds, level 1 and a
// VILLAGER card, the cloud side 300, level 7 and a MAGE card, so every field shows which copy it
// came from.
TEST_F(CloudSaveTest, TheCopyWithTheLongerPlayTimeWins) {
    struct Case {
        const char* name;
        const char* local;
        const char* remote;
        bool remoteCards;
        bool taken;       // diamonds, level, boosts and play time from the cloud
        bool cardsTaken;  // chests, cards and decks too
    };
    // The cloud copy has to be strictly longer: 20 minutes beat 10, but 10 against 10 keeps the
    // local data. Unreadable text counts as zero, so "garbage" loses to one second and a remote
    // "soon" loses to ten minutes.
    const Case cases[] = {
        {"remote longer", "00:10:00", "00:20:00", true, true, true},
        {"local longer", "00:20:00", "00:10:00", true, false, false},
        {"equal", "00:10:00", "00:10:00", true, false, false},
        {"remote longer without cards", "00:10:00", "00:20:00", false, true, false},
        {"local time unreadable counts as zero", "garbage", "00:00:01", true, true, true},
        {"remote time unreadable", "00:10:00", "soon", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        PlayerDataSO& local = PlayerDataSO::Shared();
        local = PlayerDataSO();
        local.useGoogleAuth = true;
        local.totalPlayTime_timespan = c.local;
        local.lastLevel(1);
        local.diamonds(5);
        local.userCardData = {{ArmiesType::VILLAGER, 1, 0}};
        // Sign-in state is static and outlives the objects. Without these resets the second case
        // would start out signed in, with saveReady and saveLoadComplete perhaps still set from
        // the first.
        GoogleAuth::ResetForTests();
        GPGS_Manager::ResetForTests();
        services_->signedIn = false;
        SeedSlot(Remote(7, 300, c.remote, c.remoteCards));

        StartUp();
        bool authComplete = false;
        // The listener is added before Auth, which can settle within the call itself when cloud
        // saving is off.
        GoogleAuth::E_AuthComplete.Add(this, [&](bool ok) { authComplete = ok; });
        GoogleAuth::Auth();
        Frames();

        EXPECT_TRUE(authComplete);
        EXPECT_TRUE(GoogleAuth::saveReady);
        EXPECT_TRUE(GoogleAuth::saveLoadComplete);
        EXPECT_EQ(local.diamonds(), c.taken ? 300 : 5);
        EXPECT_EQ(local.lastLevel(), c.taken ? 7 : 1);
        EXPECT_EQ(local.boostInventory.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(local.totalPlayTime_timespan, c.taken ? c.remote : c.local);
        ASSERT_EQ(local.userCardData.size(), 1u);
        EXPECT_EQ(local.userCardData[0].armiesType, c.cardsTaken ? ArmiesType::MAGE : ArmiesType::VILLAGER);
        // Remote sends a chest and heap 2 in every case. When it sends no cards, both stay at the
        // local values even though diamonds and level are taken.
        EXPECT_EQ(local.userChestData.size(), c.cardsTaken ? 1u : 0u);
        EXPECT_EQ(local.activeArmiesHeap, c.cardsTaken ? 2 : 0);
        // The payload has this flag set, so false here shows that the merge leaves it alone even
        // when the cloud wins.
        EXPECT_FALSE(local.tutorialComplete);
        EXPECT_EQ(Logged("Use local data for userCardData"), c.taken && !c.cardsTaken);
        // Destroying the cloud save can write as well, so the objects must be gone before the next
        // case clears the state and seeds the slot.
        Engine::Shutdown();
    }
}

// useGoogleAuth is left at its default, off. Auth then settles inside the call, which is why the
// checks below run before any frame: loading counts as complete, no cloud save is ready and the
// event fires once with false.
TEST_F(CloudSaveTest, CloudSavingOffSettlesAtOnceAndNeverWrites) {
    StartUp();
    std::vector<bool> completes;
    GoogleAuth::E_AuthComplete.Add(this, [&](bool ok) { completes.push_back(ok); });
    GoogleAuth::Auth();
    EXPECT_TRUE(GoogleAuth::saveLoadComplete);
    EXPECT_FALSE(GoogleAuth::saveReady);
    EXPECT_EQ(completes, std::vector<bool>{false});
    CloudSave::Save();
    Engine::SendPause(true);
    Frames();
    Engine::Shutdown();  // destroying the cloud save writes too
    // An empty call list is stronger than an empty commit list: not even a sign-in or an open was
    // tried by Save, the pause or the shutdown.
    EXPECT_TRUE(services_->calls.empty());
}

// No slot is seeded, so the requests go through and find no data. That is why the one status
// reported is Success, while saveReady stays false and saveLoadComplete still lets the game go on.
TEST_F(CloudSaveTest, AnEmptySlotOrAFailedReadSettlesWithoutASave) {
    PlayerDataSO::Shared().useGoogleAuth = true;
    StartUp();
    std::vector<SavedGameRequestStatus> failed;
    GoogleAuth::E_FailedRequestStatus.Add(this, [&](SavedGameRequestStatus s) { failed.push_back(s); });
    GoogleAuth::Auth();
    Frames();
    EXPECT_TRUE(GoogleAuth::saveLoadComplete);
    EXPECT_FALSE(GoogleAuth::saveReady);
    EXPECT_EQ(failed, std::vector<SavedGameRequestStatus>{SavedGameRequestStatus::Success});
    EXPECT_TRUE(Logged("GPGS auth complete whith status Success"));
}

// A slot the reader refuses is kept aside beside the saves, the player is told once, the save
// is settled, and the next cloud write replaces the slot with the local progress.
TEST_F(CloudSaveTest, AnUnreadableSlotIsKeptAsideAndCloudSavingGoesOn) {
    // In order: text that is no JSON, a member of the wrong type, a list in place of the object, a
    // number past 32 bits (2 to the power of 40) and an object where a list belongs.
    const char* slots[] = {"not json at all", R"({"_diamonds":"many"})", "[1,2,3]", R"({"_diamonds":1099511627776})",
                           R"({"userCardData":{"armiesType":1}})"};
    for (const char* slot : slots) {
        SCOPED_TRACE(slot);
        SaveProcess();
        PlayerDataSO& local = PlayerDataSO::Shared();
        local.useGoogleAuth = true;
        local.diamonds(42);
        SeedSlot(slot);
        StartUp();
        GoogleAuth::Auth();
        Frames();
        // A refused payload must not be applied in part, so the local count stays as it was.
        EXPECT_EQ(local.diamonds(), 42);
        EXPECT_TRUE(GoogleAuth::saveLoadComplete);
        EXPECT_TRUE(exceptions.empty());
        EXPECT_EQ(Notices(), std::vector<std::string>{GoogleAuth::kUnreadableSlotNotice});
        const std::vector<std::filesystem::path> kept = KeptAside("unreadable-cloud-Save-");
        ASSERT_EQ(kept.size(), 1u);
        std::ifstream in(kept[0], std::ios::binary);
        // The copy holds the slot's bytes exactly as they came, neither encrypted nor written
        // anew.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), slot);

        CloudSave::Save();
        Frames();
        ASSERT_EQ(services_->commits.size(), 1u);
        // The payload is compared after the write because Save updates the play time in the local
        // data before it uploads.
        EXPECT_EQ(std::string(services_->commits[0].data.begin(), services_->commits[0].data.end()), local.ToJson());
        Engine::Shutdown();
    }
}

// A slot with values no player can have loses every merge, however long its play time, and is
// kept aside like any copy that loses.
TEST_F(CloudSaveTest, ASlotWithImpossibleValuesLosesEveryMerge) {
    struct Case {
        const char* name;
        int level;
        int diamonds;
        const char* playtime;
    };
    // Each row has one impossible value and a hundred days of play against one local second. By
    // play time alone the cloud would win, so the value is what makes it lose.
    const Case cases[] = {
        {"diamonds below zero", 3, -500, "100.00:00:00"},
        {"negative level", -1, 10, "100.00:00:00"},
        {"level past any mission", PlayerDataSO::kMaxLevel + 1, 10, "100.00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveProcess();
        PlayerDataSO& local = PlayerDataSO::Shared();
        local.useGoogleAuth = true;
        local.totalPlayTime_timespan = "00:00:01";
        local.lastLevel(1);
        local.diamonds(40);
        SeedSlot(Remote(c.level, c.diamonds, c.playtime, true));
        StartUp();
        GoogleAuth::Auth();
        Frames();
        EXPECT_EQ(local.diamonds(), 40);
        EXPECT_EQ(local.lastLevel(), 1);
        // The slot was read, so a cloud save exists even though the local data won. An empty slot
        // leaves this false.
        EXPECT_TRUE(GoogleAuth::saveReady);
        EXPECT_EQ(KeptAside("cloud-Save-").size(), 1u);
        Engine::Shutdown();
    }
}

// The case of a player who won mission 1 signed out: the time they played counts, so a slot
// with one second of play does not replace their progress when they sign in; the slot is kept
// aside and named. When the cloud copy does win, the local progress is kept aside instead.
TEST_F(CloudSaveTest, SigningInKeepsProgressPlayedSignedOutAndKeepsTheLoserAside) {
    SaveProcess();
    PlayerDataSO& local = PlayerDataSO::Shared();
    local.lastLevel(1);
    local.diamonds(40);
    StartUp();
    GoogleAuth::Auth();  // cloud saving off
    clock += 12min;      // a mission played signed out, then a gain saved
    CloudSave::Save();
    // Save adds the interval to the local total while signed out, though nothing is uploaded.
    // These 12 minutes are what outweighs the slot's one second in the merge below.
    EXPECT_EQ(local.totalPlayTime_timespan, "00:12:00");

    SeedSlot(Remote(0, 5, "00:00:01", true));
    GoogleAuth::instance->ActivateGoogleAuth();
    Frames();
    EXPECT_EQ(local.lastLevel(), 1);
    EXPECT_EQ(local.diamonds(), 40);
    EXPECT_TRUE(local.useGoogleAuth);
    const auto keptSlot = KeptAside("cloud-Save-");
    ASSERT_EQ(keptSlot.size(), 1u);
    EXPECT_TRUE(Logged("the cloud save is kept as " + keptSlot[0].string()));
    ASSERT_FALSE(services_->commits.empty()) << "the activation uploads the local progress";
    // The last commit is the one that counts, since the activation may upload more than once.
    EXPECT_EQ(std::string(services_->commits.back().data.begin(), services_->commits.back().data.end()), local.ToJson());
    const auto& calls = services_->calls;
    for (const char* call : {"ReportProgress achievement_first_steps 100.000000", "Increment achievement_yeoman 1"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call << ": the win made signed out is reported";
    Engine::Shutdown();

    // Another device with more play time: its progress comes in, the local copy goes aside.
    SaveProcess();
    local = PlayerDataSO();
    local.useGoogleAuth = true;
    local.totalPlayTime_timespan = "00:12:00";
    local.lastLevel(1);
    local.diamonds(40);
    SeedSlot(Remote(4, 90, "02:00:00", true));
    StartUp();
    GoogleAuth::Auth();
    Frames();
    EXPECT_EQ(local.lastLevel(), 4);
    const auto keptLocal = KeptAside("PlayerDataSO.pso.cloud-merge-");
    ASSERT_EQ(keptLocal.size(), 1u);
    EXPECT_TRUE(Logged("the local progress is kept as " + keptLocal[0].string()));
    PlayerDataSO before;
    // The copy set aside is a folder with the data file under its usual name, encrypted with the
    // same key. It holds the state before the merge: level 1 and 40 diamonds, while the live data
    // is at level 4.
    before.FromJsonOverwrite(*Quarn::Utils::PersistantSave::SaveFile::Read(keptLocal[0] / "PlayerDataSO.pso", kKey));
    EXPECT_EQ(before.diamonds(), 40);
    EXPECT_EQ(before.lastLevel(), 1);
}

// A sign-in that fails puts the flag back, says so, and the button tries again.
TEST_F(CloudSaveTest, AFailedSignInRestoresTheFlagSaysSoAndTheButtonTriesAgain) {
    SaveProcess();
    StartUp();
    GoogleAuth::Auth();
    GameObject* panel = GameObject::Create("Panel");
    auto* button = GameObject::Create("Button")->AddComponent<ShowGoogleAuthButton>();
    button->buttonPanel = panel;

    services_->signInSucceeds = false;
    button->Auth();
    Frames(2);
    EXPECT_FALSE(PlayerDataSO::Shared().useGoogleAuth);
    EXPECT_EQ(Notices(), std::vector<std::string>{GoogleAuth::kSignInFailedNotice});
    EXPECT_NE(SavedJson().find("\"useGoogleAuth\":false"), std::string::npos) << "the flag on disk is the old one";
    // 110 ticks are 11 s, past the ten seconds the button watches. Until that watch ends, another
    // press would be ignored.
    for (int i = 0; i < 110; ++i) Engine::Tick(0.1f);
    EXPECT_FALSE(button->waitResult);
    EXPECT_TRUE(panel->activeSelf());

    services_->signInSucceeds = true;
    button->Auth();
    Frames(8);
    // One call for each press: the failed attempt does not block the second and is not repeated by
    // itself.
    EXPECT_EQ(std::count(services_->calls.begin(), services_->calls.end(), "Authenticate"), 2);
    EXPECT_TRUE(PlayerDataSO::Shared().useGoogleAuth);
    EXPECT_TRUE(GPGS_Manager::IsAutentificated());
    EXPECT_FALSE(panel->activeSelf());
    // The failure notice was already taken above, so an empty list means the successful try posted
    // nothing new.
    EXPECT_TRUE(Notices().empty());
}

// The interval runs from the previous write and not from the start of the session. After 1:10:00,
// one more minute gives 1:11:00; counting the whole 11 minutes again would give 1:21:00.
TEST_F(CloudSaveTest, EachWriteAddsOnlyTheTimeSinceThePreviousOne) {
    PlayerDataSO& local = PlayerDataSO::Shared();
    local.useGoogleAuth = true;
    local.totalPlayTime_timespan = "01:00:00";
    StartUp();
    GoogleAuth::Auth();
    Frames();
    ASSERT_TRUE(GPGS_Manager::IsAutentificated());

    clock += 10min;
    CloudSave::Save();
    EXPECT_EQ(local.totalPlayTime_timespan, "01:10:00");
    Frames();
    clock += 1min;
    CloudSave::Save();
    EXPECT_EQ(local.totalPlayTime_timespan, "01:11:00");
    Frames();

    ASSERT_EQ(services_->commits.size(), 2u);
    // The slot's metadata carries the new total of 71 minutes, not the one minute just added.
    EXPECT_EQ(services_->commits[1].update.playedTime, std::chrono::milliseconds(71min));
    EXPECT_TRUE(services_->commits[1].update.description->starts_with("Saved game at "));
    // The second write reuses the slot handle of the read: one open in all.
    EXPECT_EQ(std::count(services_->calls.begin(), services_->calls.end(), "Open Save"), 1);
    const std::string payload(services_->commits[1].data.begin(), services_->commits[1].data.end());
    EXPECT_EQ(payload, local.ToJson());
    EXPECT_TRUE(Logged("[CloudSave] Save length " + std::to_string(payload.size()) + ". Total playTime = 01:11:00"));

    // A stored time that does not read starts again from the interval.
    local.totalPlayTime_timespan = "lost";
    clock += 2min;
    CloudSave::Save();
    EXPECT_EQ(local.totalPlayTime_timespan, "00:02:00");

    // The largest total stays at the top and still reads; a clock put back adds nothing.
    local.totalPlayTime_timespan = TimeSpanText(TimeSpan::max());
    // One more minute would overflow the signed tick count, so the sum has to be capped before it
    // is written as text.
    clock += 1min;
    CloudSave::Save();
    EXPECT_EQ(ParseTimeSpan(local.totalPlayTime_timespan), TimeSpan::max());
    local.totalPlayTime_timespan = "00:05:00";
    clock -= 1h;
    CloudSave::Save();
    EXPECT_EQ(local.totalPlayTime_timespan, "00:05:00");
}

TEST_F(CloudSaveTest, AWriteWhoseOpenFailsIsLoggedAndTriedAgain) {
    // Sign-in is set up by hand here, with no GoogleAuth or CloudSave object: Save is static and
    // needs just the signed-in state and a client.
    services_->signedIn = true;
    GPGS_Manager::savedGameClient = services_;
    services_->openStatus = SavedGameRequestStatus::TimeoutError;
    CloudSave::Save();
    Frames();
    EXPECT_TRUE(Logged("Cloud data write status TimeoutError"));
    EXPECT_TRUE(services_->commits.empty());
    services_->openStatus.reset();
    // The new attempt comes from this second call. The failed open must leave behind neither a
    // slot handle nor a busy state that would hold it up.
    CloudSave::Save();
    Frames();
    EXPECT_EQ(services_->commits.size(), 1u);
}

TEST_F(CloudSaveTest, PauseAndFocusWriteOnlyOutsideTheStartUpScene) {
    SceneManager::Register("Title", [](Scene&) {});
    SceneManager::Register("MainMenu", [](Scene&) {});
    services_->signedIn = true;
    GPGS_Manager::savedGameClient = services_;
    SceneManager::LoadSceneImmediate("Title");
    // The object has to survive the change from Title to MainMenu, so that the same component is
    // seen to keep quiet in one scene and write in the other.
    GameObject::DontDestroyOnLoad(GameObject::Create("Kept"));
    GameObject::Find("Kept")->AddComponent<CloudSave>();
    Engine::SendPause(true);
    Engine::SendFocus(true);
    Frames();
    EXPECT_TRUE(services_->commits.empty());
    SceneManager::LoadSceneImmediate("MainMenu");
    Engine::SendPause(true);
    Engine::SendFocus(false);  // losing focus is the save files' business
    Engine::SendFocus(true);
    Frames();
    // One commit comes from the pause and one from the focus coming back.
    EXPECT_EQ(services_->commits.size(), 2u);
    SceneManager::ClearRegistry();
}

TEST_F(CloudSaveTest, TheSignInButtonWatchesOncePerPress) {
    StartUp();
    GameObject* panel = GameObject::Create("Panel");
    GameObject* host = GameObject::Create("Button");
    // Adding the component to an inactive object leaves time to assign the panel before the
    // component first becomes active and shows or hides it.
    host->SetActive(false);
    auto* button = host->AddComponent<ShowGoogleAuthButton>();
    button->buttonPanel = panel;
    host->SetActive(true);
    EXPECT_TRUE(panel->activeSelf());  // cloud saving is off

    services_->delivery.hold = true;  // the sign-in answers later
    button->Auth();
    // The second press finds waitResult set and does nothing, hence one log line and one
    // Authenticate call below.
    button->Auth();
    // The flag goes on with the press, before the answer is known; a failed sign-in puts it back.
    EXPECT_TRUE(PlayerDataSO::Shared().useGoogleAuth);
    EXPECT_TRUE(button->waitResult);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Activate google auth"), 1);
    EXPECT_EQ(std::count(services_->calls.begin(), services_->calls.end(), "Authenticate"), 1);

    Frames(3);
    services_->delivery.hold = false;
    services_->delivery.Release();
    Frames(8);  // signed in: the watch ends at the next check
    EXPECT_FALSE(button->waitResult);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(GoogleAuth::saveLoadComplete);
}

TEST_F(CloudSaveTest, AWatchThatNeverSeesASignInEndsAfterTenSeconds) {
    StartUp();
    GameObject* panel = GameObject::Create("Panel");
    auto* button = GameObject::Create("Button")->AddComponent<ShowGoogleAuthButton>();
    button->buttonPanel = panel;
    services_->signInSucceeds = false;
    button->Auth();
    // 98 ticks are 9.8 s and the watch still runs; four more make 10.2 s and it is over. The
    // margin on both sides absorbs rounding in the sum of 0.1 s steps.
    for (int i = 0; i < 98; ++i) Engine::Tick(0.1f);
    EXPECT_TRUE(button->waitResult);
    for (int i = 0; i < 4; ++i) Engine::Tick(0.1f);
    EXPECT_FALSE(button->waitResult);
    EXPECT_TRUE(panel->activeSelf());
}

// The slot's description in the platform's list is written in the player's language, with the
// date and time as the game writes them; English keeps the text the slot always had.
TEST_F(CloudSaveTest, TheSlotsDescriptionIsInThePlayersLanguage) {
    using engine::i18n::Catalogue;
    std::tm at{};
    // std::tm counts years from 1900 and months from 0, so these fields mean 3 January 2027.
    at.tm_year = 2027 - 1900;
    at.tm_mon = 0;
    at.tm_mday = 3;
    at.tm_hour = 14;
    at.tm_min = 5;
    at.tm_sec = 9;
    EXPECT_EQ(GPGS_Manager::SlotDescription(at), "Saved game at 03.01.2027 14:05:09");
    Catalogue::Use(Catalogue::Load(Catalogue::Folder() / "ru", "ru"));
    EXPECT_EQ(GPGS_Manager::SlotDescription(at), "Игра сохранена 03.01.2027 в 14:05:09");

    PlayerDataSO::Shared().useGoogleAuth = true;
    StartUp();
    GoogleAuth::Auth();
    Frames();
    CloudSave::Save();
    Frames();
    ASSERT_FALSE(services_->commits.empty());
    EXPECT_TRUE(services_->commits.back().update.description->starts_with("Игра сохранена ")) << "the write takes it";
    // The catalogue in use is process-wide, so English is put back for the tests that follow.
    Catalogue::UseEnglish();
}

}  // namespace
