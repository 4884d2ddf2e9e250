/*
 * Checks the locators through which the game reaches its five services: analytics, remote config,
 * game services, ads and purchasing. Instance() gives a usable object even with nothing installed,
 * Emplace puts in a given backend and returns it for the test to steer, and Install(nullptr) takes
 * it out. The tests go through the empty state, the local backends and the doubles, running frames
 * so that queued answers are delivered. The last one replaces a backend during a real HTTP
 * request, where threads and the order of destruction matter.
 */
#include <atomic>

#include "services/ads/FakeRewardedAds.h"
#include "services/ads/RewardedAds.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FakeAnalytics.h"
#include "services/game_services/FakeGameServices.h"
#include "services/game_services/GameServices.h"
#include "services/purchasing/FakePurchasing.h"
#include "services/purchasing/Purchasing.h"
#include "services/remote_config/FakeRemoteConfig.h"
#include "services/remote_config/HttpRemoteConfig.h"
#include "services/remote_config/RemoteConfig.h"
#include "tests/services/LocalServer.h"
#include "tests/services/ServiceFixture.h"

namespace services::testing {
namespace {

using namespace std::chrono_literals;

// Writes down what the store reports, failures by the name of their reason. It answers Complete to
// each purchase, so none is left pending.
struct QuietStoreListener : IStoreListener {
    std::vector<std::string> heard;
    void OnInitialized() override { heard.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason r) override { heard.push_back(InitializationFailureReasonName(r)); }
    PurchaseProcessingResult ProcessPurchase(const Product& p) override {
        heard.push_back("process " + p.transactionID);
        return PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason r) override { heard.push_back(PurchaseFailureReasonName(r)); }
};

using LocatorTest = ServiceTest;

TEST_F(LocatorTest, WithoutBackendsEveryServiceActsLikeADeviceWithoutIt) {
    EXPECT_FALSE(Analytics::IsInstalled());
    // Has no result to check; the point is that logging without a backend simply returns.
    Analytics::Instance().LogEvent(kEventLogin);
    std::optional<DependencyStatus> dependencies;
    Analytics::Instance().CheckDependencies([&](DependencyStatus s) { dependencies = s; });
    std::optional<FetchTask> fetch;
    RemoteConfig::Instance().FetchAsync(0s, [&](const FetchTask& t) { fetch = t; });
    std::optional<bool> signedIn;
    GameServices::Instance().Authenticate([&](bool ok) { signedIn = ok; });
    QuietStoreListener store;
    Purchasing::Instance().Initialize(&store, ConfigurationBuilder().AddProduct("p", ProductType::Consumable));
    // The four callbacks above are read only after these frames. They are optionals or a list, so
    // an answer that never came differs from a negative one.
    Frames();
    EXPECT_EQ(dependencies, DependencyStatus::UnavailableOther);
    ASSERT_TRUE(fetch);
    EXPECT_TRUE(fetch->isFaulted);
    EXPECT_EQ(RemoteConfig::Instance().Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(signedIn, false);
    EXPECT_FALSE(RewardedAds::Instance().IsSupported());
    EXPECT_EQ(store.heard, (std::vector<std::string>{"PurchasingUnavailable"}));

    // Installs all five at once; the same Instance() calls now reach the local backends, as ads
    // changing to supported shows.
    InstallLocalServices(ServiceSettings{});
    EXPECT_TRUE(Analytics::IsInstalled() && RemoteConfig::IsInstalled() && GameServices::IsInstalled() &&
                RewardedAds::IsInstalled() && Purchasing::IsInstalled());
    EXPECT_TRUE(RewardedAds::Instance().IsSupported());
    ShutdownServices();
    EXPECT_FALSE(Analytics::IsInstalled() || RemoteConfig::IsInstalled() || GameServices::IsInstalled() ||
                 RewardedAds::IsInstalled() || Purchasing::IsInstalled());
}

TEST_F(LocatorTest, DoublesStandInAndAnswerWhenTheTestSays) {
    auto& analytics = Analytics::Emplace<FakeAnalytics>();
    Analytics::Instance().LogEvent("Mission_success", "level", int64_t{2});
    ASSERT_EQ(analytics.calls.size(), 1u);
    EXPECT_EQ(analytics.calls[0].intValue, 2);

    auto& config = RemoteConfig::Emplace<FakeRemoteConfig>();
    // Holds back finished answers until Release, so the test can look at the state between a fetch
    // being done and the game hearing of it.
    config.delivery.hold = true;
    int fetched = 0;
    RemoteConfig::Instance().FetchAsync(0s, [&](const FetchTask& t) { fetched += !t.isFaulted; });
    config.Finish(FakeRemoteConfig::Success({{"MissionConfig", "[]"}}));
    Frames();
    EXPECT_EQ(fetched, 0);  // held
    // Release returns how many answers it let go. The callback still needs a frame after that,
    // hence the second Frames() before the count is 1.
    EXPECT_EQ(config.delivery.Release(), 1u);
    Frames();
    EXPECT_EQ(fetched, 1);
    // Fetched values are activated by a separate call before GetValue is asked for them.
    EXPECT_TRUE(RemoteConfig::Instance().ActivateFetched());
    EXPECT_EQ(RemoteConfig::Instance().GetValue("MissionConfig").stringValue, "[]");

    auto& games = GameServices::Emplace<FakeGameServices>();
    games.signedIn = true;
    // Set before the request, so the double gives this failure although it is signed in.
    games.openStatus = SavedGameRequestStatus::TimeoutError;
    std::optional<SavedGameRequestStatus> opened;
    GameServices::Instance().OpenWithAutomaticConflictResolution(
        "Save", DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        [&](SavedGameRequestStatus s, const std::optional<SavedGameMetadata>&) { opened = s; });
    Frames();
    EXPECT_EQ(opened, SavedGameRequestStatus::TimeoutError);
    EXPECT_EQ(games.calls, (std::vector<std::string>{"Open Save"}));

    auto& ads = RewardedAds::Emplace<FakeRewardedAds>();
    EXPECT_FALSE(RewardedAds::Instance().IsReady("rewardedVideo"));
    ads.ReportReady("rewardedVideo");
    EXPECT_TRUE(RewardedAds::Instance().IsReady("rewardedVideo"));

    auto& store = Purchasing::Emplace<FakePurchasing>();
    QuietStoreListener listener;
    Purchasing::Instance().Initialize(&listener, ConfigurationBuilder().AddProduct("store_diamond_50", ProductType::Consumable));
    // The purchase is started after Initialize and completed by hand with a chosen transaction id,
    // which the listener gets back in "process t-1".
    Purchasing::Instance().InitiatePurchase("store_diamond_50");
    store.Complete("store_diamond_50", "t-1", "receipt");
    Frames();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized", "process t-1"}));
    EXPECT_EQ(store.purchases, (std::vector<std::string>{"store_diamond_50"}));
}

TEST_F(LocatorTest, ReplacingABackendAbandonsItsTransferAndDropsItsAnswer) {
    // Shared between the server's thread and the test, hence atomic. They are declared before the
    // server, so they outlive the handler that refers to them.
    std::atomic<bool> asked{false}, release{false};
    LocalServer server([&](httplib::Server& s) {
        s.Get("/config", [&](auto&, auto& res) {
            asked = true;
            // Holds the response for up to 100 × 50 ms = 5 s. That is longer than the 2 s allowed
            // below, so waiting for the answer would fail the test, yet it ends by itself if the
            // test stops early.
            for (int i = 0; i < 100 && !release; ++i) std::this_thread::sleep_for(50ms);
            res.set_content("{}", "application/json");
        });
    });
    ServiceSettings settings;
    settings.remoteConfigUrl = server.Url("/config");
    RemoteConfig::Emplace<HttpRemoteConfig>(settings);  // 10 s transfer time-out
    bool answered = false;
    RemoteConfig::Instance().FetchAsync(0s, [&](const FetchTask&) { answered = true; });
    // Makes sure the request has reached the handler, so that the removal below interrupts a
    // transfer under way and not one still to start.
    ASSERT_TRUE(PumpUntil([&] { return asked.load(); }));

    const auto start = std::chrono::steady_clock::now();
    RemoteConfig::Install(nullptr);  // joins the worker
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    Frames();
    EXPECT_FALSE(answered);
    // Lets the handler leave its loop at the next 50 ms step; the server's destructor joins its
    // thread and would otherwise wait out the rest of the 5 s.
    release = true;
}

}  // namespace
}  // namespace services::testing
