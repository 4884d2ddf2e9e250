// The start-up of the "Title" scene against a real configuration server on 127.0.0.1: the
// fetch replaces the balance and opens the next scene at once, every failure leaves it to the
// time-out (in game time), and the analytics login reaches the upload server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "balance/BoostConfigSO.h"
#include "balance/RemoteConfigFetch.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "monetization/InAppManager.h"
#include "persistence/GPGS_Manager.h"
#include "persistence/GameSettings.h"
#include "persistence/GoogleAuth.h"
#include "persistence/PersistantSave.h"
#include "persistence/PersistantSaveInstance.h"
#include "progression/records/PlayerDataSO.h"
#include "ui/SettingsSO.h"
#include "scenes/Scenes.h"
#include "services/LocalServices.h"
#include "services/ads/FakeRewardedAds.h"
#include "services/ads/RewardedAds.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FakeAnalytics.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/common/Reachability.h"
#include "services/game_services/FakeGameServices.h"
#include "services/game_services/GameServices.h"
#include "services/purchasing/FakePurchasing.h"
#include "services/purchasing/Purchasing.h"
#include "services/remote_config/HttpRemoteConfig.h"
#include "services/remote_config/RemoteConfig.h"
#include "startup/FirebaseInit.h"
#include "startup/SceneLoader.h"
#include "tests/services/LocalServer.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using RemouteConfig::FirebaseRemouteConfigInit;
using services::testing::LocalServer;
using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

// Runs the whole start-up in one process: SetUp installs fake services and listeners, UseConfigAt
// points the configuration fetch at a local server, and RunStartUp plays frames until the scene
// changes. The tests then judge the outcome by the active scene, the game time it took, the
// collected log and the two event counters. Services, player data and balance are process-wide
// state, so a test that starts up more than once must shut down and reset them itself between
// passes. UseConfigAt has to come before the "Title" scene is loaded, because the fetch begins
// during start-up.
class StartupTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes running side by side out of each
        // other's save files. Process ids are reused, so a folder left by an earlier run is
        // removed before it becomes the data path.
        dataDir = std::filesystem::temp_directory_path() / ("realms-startup-" + std::string(info->name()) + "-" +
                                                            std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        Application::persistentDataPath(dataDir.string());
        Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, LogType) { log.push_back(text); });
        // Counts load starts, not finished loads, so a second request shows up even if it leads to
        // the same scene.
        SceneLoader::E_StartLoadScene.Add(this, [this] { ++loadsStarted; });
        FirebaseRemouteConfigInit::E_FetchRemouteConfig_Success.Add(this, [this] { ++fetchSuccesses; });
        // Copied before any fetch can overwrite the shared balance; the tests compare against this
        // copy to see what changed and what stayed.
        shippedBoosts = BoostConfigSO::Shared();
        scenes::RegisterAll();
        // The registry owns the fakes and the fixture keeps plain pointers to them. Emplacing
        // another service of the same kind leaves the old pointer stale, so a test that does so
        // must take the new address or stop using the pointer.
        analytics = &services::Analytics::Emplace<services::FakeAnalytics>();
        games = &services::GameServices::Emplace<services::FakeGameServices>();
        services::RewardedAds::Emplace<services::FakeRewardedAds>();
        services::Purchasing::Emplace<services::FakePurchasing>();
    }
    void TearDown() override {
        GameTest::TearDown();
        // The error_code overload keeps a failed removal from throwing out of the tear-down.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    void UseConfigAt(const std::string& url) {
        services::ServiceSettings settings;
        settings.remoteConfigUrl = url;
        services::RemoteConfig::Emplace<services::HttpRemoteConfig>(settings);
        // The answer decides which time-out applies, 5 s with a network and 1 s without, so
        // starting before it is known would make the measured times depend on chance. The wait
        // below gives up after 200 sleeps of 5 ms, about one second.
        services::InstallReachabilityProbe(url);
        // The probe answers in the background; start-up tests begin once it has.
        for (int i = 0; i < 200 && services::ReachabilityAnswers() == 0; ++i) std::this_thread::sleep_for(5ms);
    }

    // Opens "Title" as the game does and plays frames of `dt` game seconds until another scene
    // is active; returns the game time at which it was. Real time passes only a little per
    // frame, so a time-out is reached in game time long before a wall-clock one.
    float RunStartUp(float dt, float limit = 8) {
        SceneManager::LoadSceneImmediate("Title");
        Engine::SendFocus(true);
        while (Time::time() < limit) {
            Engine::Tick(dt);
            if (SceneManager::GetActiveScene()->name() != "Title") return Time::time();
            // Server and transfer threads need real time to work while the frames race ahead. At
            // 1/60 s a frame, 5 game seconds are 300 frames and at least 0.6 s of real time; at
            // 0.05 s they are 100 frames and 0.2 s.
            std::this_thread::sleep_for(2ms);
        }
        // A negative time fails the callers' lower bounds. It would pass an upper bound such as
        // "less than 5.3", so the two must be checked together.
        return -1;
    }
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    // A missing line gives log.size(), one past the last index, so "less than log.size()" means
    // the line was found.
    size_t IndexOf(const std::string& prefix) const {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].starts_with(prefix)) return i;
        return log.size();
    }

    std::filesystem::path dataDir;
    std::vector<std::string> log;
    int loadsStarted = 0;
    int fetchSuccesses = 0;
    BoostConfigSO shippedBoosts;
    services::FakeAnalytics* analytics = nullptr;
    services::FakeGameServices* games = nullptr;
};

TEST_F(StartupTest, AFetchedConfigurationReplacesTheBalanceAndOpensTheNextSceneAtOnce) {
    LocalServer server([](httplib::Server& s) {
        s.Get("/config", [](const httplib::Request&, httplib::Response& res) {
            // The value of BoostConfig is itself a string holding JSON, hence the escaped quotes.
            // It names one field only, which lets the test see that fields left out, such as the
            // list of boosts, keep their shipped values.
            res.set_content(R"({"BoostConfig":"{\"maxActiveBoost\":7}","remouteConfig_debug":"from the server"})",
                            "application/json");
        });
    });
    UseConfigAt(server.Url("/config"));

    const float opened = RunStartUp(1.0f / 60);
    ASSERT_GT(opened, 0);
    EXPECT_LT(opened, 2.0f);  // long before the 5 s time-out
    // The default player data has not completed the tutorial, so start-up leads to the tutorial
    // map; with tutorialComplete set it leads to the main menu.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Map_Tutorial");
    EXPECT_EQ(fetchSuccesses, 1);
    EXPECT_EQ(loadsStarted, 1);
    EXPECT_EQ(BoostConfigSO::Shared().maxActiveBoost, 7);
    EXPECT_EQ(BoostConfigSO::Shared().boosts.size(), shippedBoosts.boosts.size());

    EXPECT_TRUE(Logged("[Firebase] Firebase ready!!!"));
    EXPECT_EQ(analytics->CountOf(services::kEventLogin), 1u);
    // The lines must be adjacent as well as ordered. If the completion line were missing, done
    // would be log.size() and loaded, which is never larger, could not equal done + 1.
    const size_t fetching = IndexOf("[F_RC] Fetching data..."), done = IndexOf("[F_RC] Fetch completed successfully!"),
                 loaded = IndexOf("[F_RC] Remote data loaded and ready (last fetch time "),
                 debug = IndexOf("remouteConfig_debug: from the server");
    EXPECT_LT(fetching, done);
    EXPECT_EQ(loaded, done + 1);
    EXPECT_EQ(debug, loaded + 1);

    // The save files came with the first focus, and the kept objects live on.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "PersistantSave" / "PlayerDataSO.pso"));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "PersistantSave" / "SettingsSO.pso"));
    EXPECT_NE(GoogleAuth::instance, nullptr);
    EXPECT_NE(SceneLoader::instance, nullptr);
    EXPECT_EQ(GameObject::Find("LoadMainMenu"), nullptr);
}

TEST_F(StartupTest, AFailedFetchLeavesTheShippedBalanceAndTheTimeOutOpensTheNextScene) {
    struct Case {
        const char* name;
        Handler answer;
        const char* line;  // the fetch's last word, or nothing for an invalid document
    };
    // Two answers fail by status and two arrive well but hold an unusable document. In the last,
    // BoostConfig is an object where a string holding JSON is expected. The throttled line is
    // matched by its beginning because the time that follows varies.
    const Case cases[] = {
        {"throttled", [](auto&, auto& res) { res.status = 429; res.set_header("Retry-After", "120"); },
         "[F_RC] Fetch throttled until "},
        {"server error", [](auto&, auto& res) { res.status = 500; }, "[F_RC] Fetch failed for unknown reason"},
        {"not JSON", [](auto&, auto& res) { res.set_content("<html>", "text/html"); }, nullptr},
        {"wrong member types", [](auto&, auto& res) { res.set_content(R"({"BoostConfig":{"maxActiveBoost":7}})", "application/json"); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp ran once for all four cases, so what its listeners collected is cleared here;
        // otherwise a line or count from the previous case could satisfy this one.
        log.clear();
        loadsStarted = fetchSuccesses = 0;
        PlayerDataSO::Shared().tutorialComplete = true;
        LocalServer server([&](httplib::Server& s) { s.Get("/config", c.answer); });
        UseConfigAt(server.Url("/config"));

        const float opened = RunStartUp(0.05f);
        EXPECT_GE(opened, 5.0f);
        // The 0.3 s above the time-out is six frames of 0.05 s, room for the load itself to
        // finish.
        EXPECT_LT(opened, 5.3f);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu");
        EXPECT_TRUE(Logged("[F_RC] Fetch encountered an error."));
        if (c.line) {
            EXPECT_LT(IndexOf(c.line), log.size());
        }
        EXPECT_EQ(fetchSuccesses, 0);
        EXPECT_EQ(loadsStarted, 1);
        EXPECT_EQ(BoostConfigSO::Shared().maxActiveBoost, shippedBoosts.maxActiveBoost);

        // Ends this case completely so that the next starts with a clock at zero. The remote
        // configuration service goes before the queue is drained, so work it posted to the main
        // thread is not carried over, and the static start-up state is reset last. The listeners
        // and registered scenes from SetUp are not renewed, so the next case relies on them
        // surviving this.
        Engine::Shutdown();
        services::RemoteConfig::Install(nullptr);
        MainThread::Drain();
        FirebaseInit::ResetForTests();
        GoogleAuth::ResetForTests();
    }
}

TEST_F(StartupTest, AHangingServerLeavesItToTheTimeOutAndALateAnswerStartsNoSecondLoad) {
    // Declared before the server because its handler captures them by reference: locals are
    // destroyed in reverse order, so the server goes first.
    std::mutex mutex;
    std::condition_variable wake;
    bool release = false;
    std::atomic<int> requests{0};
    LocalServer server([&](httplib::Server& s) {
        s.Get("/config", [&](const httplib::Request&, httplib::Response& res) {
            ++requests;
            std::unique_lock lock(mutex);
            // The 20 s cap outlasts the 10 s transfer time-out, so the server still hangs from the
            // client's view, yet the handler thread ends even if the test never releases it.
            wake.wait_for(lock, 20s, [&] { return release; });
            res.set_content(R"({"remouteConfig_debug":"late"})", "application/json");
        });
    });
    UseConfigAt(server.Url("/config"));

    const auto wallStart = std::chrono::steady_clock::now();
    const float opened = RunStartUp(0.1f);
    EXPECT_GE(opened, 5.0f);
    EXPECT_LT(opened, 5.5f);
    EXPECT_LT(std::chrono::steady_clock::now() - wallStart, 4s);  // game time, not the 10 s transfer time-out
    // The reachability probe was given the same address, so a count of one also shows that it does
    // not reach this handler.
    EXPECT_EQ(requests.load(), 1);
    EXPECT_EQ(fetchSuccesses, 0);

    {
        std::lock_guard lock(mutex);
        // Set under the mutex so the handler cannot test the flag, miss the notification and then
        // go to sleep.
        release = true;
    }
    wake.notify_all();
    // Gives the late answer at least 0.5 s of real time to cross the server and transfer threads,
    // and 1.6 s of game time in which a second load would show.
    for (int i = 0; i < 100; ++i) {
        Engine::Tick(0.016f);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(loadsStarted, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Map_Tutorial");
    EXPECT_TRUE(Logged("[F_RC] Fetch completed successfully!")) << "the late fetch keeps its log line";
}

TEST_F(StartupTest, WithoutNetworkTheTimeOutIsOneSecond) {
    // Starting a server and destroying it at once yields a port number that was free a moment ago,
    // so connections to it are refused.
    int closedPort = 0;
    { LocalServer probe([](httplib::Server&) {}); closedPort = probe.port(); }  // nobody listens there now
    UseConfigAt("http://127.0.0.1:" + std::to_string(closedPort) + "/config");
    // Without this result the 5 s time-out would apply and the bounds below would fail for a
    // misleading reason.
    ASSERT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);

    const float opened = RunStartUp(0.05f);
    EXPECT_GE(opened, 1.0f);
    EXPECT_LT(opened, 1.3f);
}

TEST_F(StartupTest, ServicesThatAreNotAvailableMakeNoFetch) {
    // Set before start-up runs, since the dependency check happens there and decides whether a
    // fetch and a login event follow.
    analytics->dependencyStatus = services::DependencyStatus::UnavailableUpdaterequired;
    std::atomic<int> requests{0};
    LocalServer server([&](httplib::Server& s) {
        s.Get("/config", [&](auto&, auto& res) { ++requests; res.set_content("{}", "application/json"); });
    });
    UseConfigAt(server.Url("/config"));

    const float opened = RunStartUp(0.05f);
    // The network is reachable, so the long time-out applies even though no fetch was started.
    EXPECT_GE(opened, 5.0f);
    EXPECT_TRUE(Logged("[Firebase] Could not resolve all Firebase dependencies: UnavailableUpdaterequired"));
    EXPECT_FALSE(Logged("[F_RC] Fetching data..."));
    EXPECT_EQ(requests.load(), 0);
    EXPECT_EQ(analytics->CountOf(services::kEventLogin), 0u);
}

TEST_F(StartupTest, TheLoginEventReachesTheAnalyticsUploadServer) {
    // Guards bodies, which a server thread appends to while the test thread searches it.
    std::mutex mutex;
    std::string bodies;
    LocalServer server([&](httplib::Server& s) {
        s.Post("/events", [&](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            bodies += req.body;
            res.status = 200;
        });
        s.Get("/config", [](auto&, auto& res) { res.set_content("{}", "application/json"); });
    });
    services::ServiceSettings settings;
    settings.analyticsUploadUrl = server.Url("/events");
    services::LocalAnalyticsOptions options;
    // With a batch of one, the single login event is uploaded at once instead of waiting for more
    // events to fill a batch.
    options.batchSize = 1;
    services::Analytics::Emplace<services::LocalAnalytics>(settings, options);
    UseConfigAt(server.Url("/config"));

    ASSERT_GT(RunStartUp(1.0f / 60), 0);
    bool received = false;
    // Waits up to about 2.5 s without playing frames, so the upload has to complete without the
    // main thread's help. The lock is taken after the sleep, leaving the handler free to append
    // meanwhile.
    for (int i = 0; i < 500 && !received; ++i) {
        std::this_thread::sleep_for(5ms);
        std::lock_guard lock(mutex);
        received = bodies.find("\"name\":\"login\"") != std::string::npos;
    }
    EXPECT_TRUE(received);
}

// A returning player with cloud saving on: 10 minutes played here, 5 hours and 9999 diamonds in
// the slot. The start-up signs in, takes the longer copy, opens the next scene as soon as both
// the configuration and the slot read have ended (whichever comes first), and a later save
// reaches the slot.
TEST_F(StartupTest, AReturningPlayersCloudCopyIsReadAndTheNextSceneOpensInEitherOrderOfArrival) {
    for (const bool configFirst : {true, false}) {
        SCOPED_TRACE(configFirst ? "configuration first" : "slot read first");
        std::filesystem::remove_all(dataDir);
        log.clear();
        loadsStarted = fetchSuccesses = 0;
        // A new fake gives the pass empty slots, calls and commits; the pointer is taken again
        // because the previous fake has been replaced.
        games = &services::GameServices::Emplace<services::FakeGameServices>();

        // The local save of an earlier run.
        {
            using Quarn::Utils::PersistantSave::PersistantSave;
            PlayerDataSO local;
            local.useGoogleAuth = true;
            local.tutorialComplete = true;
            local.totalPlayTime_timespan = "00:10:00";
            local.diamonds(10);
            PlayerDataSO::Shared() = local;
            // Uses the game's own salt, key and folder name, so that start-up can read these files
            // back as its own.
            PersistantSave::Init(GameSettings::Current().hashSalt, GameSettings::Current().encryptKey, "PersistantSave",
                                 {&PlayerDataSO::Shared(), &SettingsSO::Shared()});
            PersistantSave::SaveToPersistant();
            // Forgets the initialisation and then the values in memory, so the local 10 minutes
            // and 10 diamonds can reach start-up only through the files.
            PersistantSave::ResetForTests();
            PlayerDataSO::Shared() = PlayerDataSO();
        }
        PlayerDataSO remote;
        remote.diamonds(9999);
        remote.lastLevel(7);
        // Five hours against ten minutes makes the slot the longer-played copy, and 9999 diamonds
        // against 10 shows which copy was taken.
        remote.totalPlayTime_timespan = "05:00:00";
        remote.userCardData.push_back(CardData{});
        const std::string payload = remote.ToJson();
        games->slots["Save"].metadata.filename = "Save";
        games->slots["Save"].data.assign(payload.begin(), payload.end());

        std::mutex mutex;
        std::condition_variable wake;
        // Exactly one side is held in each pass: with the configuration first the slot read waits
        // on delivery.hold, otherwise the server waits on this flag.
        bool answer = configFirst;
        LocalServer server([&](httplib::Server& http) {
            http.Get("/config", [&](const httplib::Request&, httplib::Response& res) {
                std::unique_lock lock(mutex);
                wake.wait_for(lock, 20s, [&] { return answer; });
                res.set_content("{}", "application/json");
            });
        });
        UseConfigAt(server.Url("/config"));
        games->delivery.hold = configFirst;

        SceneManager::LoadSceneImmediate("Title");
        Engine::SendFocus(true);
        // At most 200 frames of 0.01 s, so one call spends no more than 2 game seconds. A call
        // expected to return false uses them all, and the total must still stay below the 5 s
        // time-out for the result to mean anything.
        auto tickUntil = [&](const std::function<bool()>& done) {
            for (int frame = 0; frame < 200 && !done(); ++frame) {
                Engine::Tick(0.01f);
                std::this_thread::sleep_for(2ms);
            }
            return done();
        };
        auto offTitle = [] { return SceneManager::GetActiveScene()->name() != "Title"; };
        if (configFirst) {
            ASSERT_TRUE(tickUntil([&] { return fetchSuccesses == 1; }));
            EXPECT_FALSE(tickUntil(offTitle)) << "the slot read has not ended yet";
            // The hold is lifted before the release, so requests that follow from the released
            // answers are not held in their turn.
            games->delivery.hold = false;
            games->delivery.Release();
        } else {
            ASSERT_TRUE(tickUntil([] { return GoogleAuth::saveLoadComplete; }));
            EXPECT_FALSE(tickUntil(offTitle)) << "the configuration has not arrived yet";
            {
                std::lock_guard lock(mutex);
                answer = true;
            }
            wake.notify_all();
        }
        // Taken after the release and before the next frame, so the difference measures only the
        // wait once both answers are free to arrive.
        const float askedAt = Time::time();
        ASSERT_TRUE(tickUntil(offTitle));
        EXPECT_LT(Time::time() - askedAt, 1.0f) << "as soon as both hold, not at the time-out";
        EXPECT_LT(Time::time(), 5.0f);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu");
        EXPECT_EQ(loadsStarted, 1);

        EXPECT_TRUE(GoogleAuth::saveReady);
        EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 9999);
        EXPECT_EQ(PlayerDataSO::Shared().lastLevel(), 7);
        EXPECT_TRUE(PlayerDataSO::Shared().useGoogleAuth) << "the local flag stays";
        EXPECT_NE(std::find(games->calls.begin(), games->calls.end(), "Authenticate"), games->calls.end());

        // Dropping earlier commits leaves those made by the quit save to be checked.
        games->commits.clear();
        Engine::SendQuit();
        ASSERT_FALSE(games->commits.empty()) << "the quit save reaches the slot";
        const std::string written(games->commits.back().data.begin(), games->commits.back().data.end());
        EXPECT_NE(written.find("\"_diamonds\":9999"), std::string::npos) << written;

        // This pass also signed in and saved, so the sign-in, purchase and save singletons are
        // reset as well. The player data goes back to its defaults last, so the diamonds taken
        // from the slot cannot leak into the second pass.
        Engine::Shutdown();
        services::RemoteConfig::Install(nullptr);
        MainThread::Drain();
        FirebaseInit::ResetForTests();
        GoogleAuth::ResetForTests();
        GPGS_Manager::ResetForTests();
        InAppManager::ResetForTests();
        Quarn::Utils::PersistantSave::PersistantSave::ResetForTests();
        Quarn::Utils::PersistantSave::PersistantSaveInstance::ResetForTests();
        PlayerDataSO::Shared() = PlayerDataSO();
    }
}

}  // namespace
