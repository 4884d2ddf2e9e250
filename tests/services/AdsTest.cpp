/*
 * Plays rewarded videos through HouseVideoAds and checks both what its listeners hear and what
 * stands on screen. A test registers a Recorder, initialises the service with the game id from the
 * settings, then alternates calls with simulated frames. Callbacks are compared after frames have
 * run, as strings in order of arrival, so a missing, repeated or misplaced one breaks the
 * comparison.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "services/ads/HouseVideoAds.h"
#include "tests/services/ServiceFixture.h"

namespace services::testing {
namespace {

using engine::GameObject;

// Turns a callback into one string, the kind of event first and its argument after it, so that
// order and content are checked together.
struct Recorder : IAdsListener {
    std::vector<std::string> heard;
    void OnAdsReady(const std::string& p) override { heard.push_back("ready " + p); }
    void OnAdsDidError(const std::string& m) override { heard.push_back("error " + m); }
    void OnAdsDidStart(const std::string& p) override { heard.push_back("start " + p); }
    void OnAdsDidFinish(const std::string& p, ShowResult r) override { heard.push_back("finish " + p + " " + ShowResultName(r)); }
};

// A listener that is a component, as the game's ads manager is.
struct ListenerComponent : engine::Component, Recorder {};

class AdsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Initialize must be given this same id to succeed, and "rewardedVideo" is the one
        // placement that can become ready.
        settings.adsGameId = "house-1";
        settings.adPlacements = {"rewardedVideo"};
    }
    // Runs `n` frames of one second.
    static void Seconds(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f);
    }
    ServiceSettings settings;
    Recorder listener;
};

TEST_F(AdsTest, NothingIsReadyBeforeInitialisationOrForAnotherPlacement) {
    HouseVideoAds ads(settings);
    ads.AddListener(&listener);
    EXPECT_TRUE(ads.IsSupported());
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    // Showing without initialisation opens no screen, yet the caller still gets a finish with
    // Failed, so code waiting for the end of a video is not left hanging.
    ads.Show("rewardedVideo");
    EXPECT_EQ(ads.screen(), nullptr);
    Frames();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"finish rewardedVideo Failed"}));

    listener.heard.clear();
    ads.Initialize("", false);
    ads.Initialize("someone-else", false);
    Frames();
    EXPECT_FALSE(ads.IsInitialized());
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0], "error No game identifier for the ads service");
    // rfind with position 0 matches at the start of the string or not at all, which makes this a
    // prefix check that leaves the rest of the message free.
    EXPECT_EQ(listener.heard[1].rfind("error Unknown game identifier 'someone-else'", 0), 0u);

    listener.heard.clear();
    ads.Initialize("house-1", true);
    Frames();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready rewardedVideo"}));
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    EXPECT_FALSE(ads.IsReady("interstitial"));
}

TEST_F(AdsTest, AWatchedVideoCountsDownAndFinishesOnce) {
    engine::SceneManager::Register("Menu", [](engine::Scene&) { GameObject::Create("MenuRoot"); });
    HouseVideoAds ads(settings);
    ads.AddListener(&listener);
    ads.Initialize("house-1", false);
    Frames();
    listener.heard.clear();

    ads.Show("rewardedVideo");
    HouseVideoScreen* screen = ads.screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));  // one video at a time
    EXPECT_EQ(screen->gameObject()->GetComponent<engine::ui::Canvas>()->sortingOrder, 30000);
    // The video lasts five seconds: two one-second ticks bring the text from 5 to 3, and the three
    // ticks further down bring it to its end.
    EXPECT_EQ(screen->countdown->text, "5");

    Seconds(2);
    EXPECT_EQ(screen->countdown->text, "3");
    // A scene change while it shows keeps it on screen.
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Menu"));
    ASSERT_NE(GameObject::Find(HouseVideoScreen::kObjectName), nullptr);
    // Two seconds are already spent, so the next three ticks finish the video only if the
    // countdown ignores the time scale.
    engine::Time::timeScale(0);  // a paused game still plays the video
    Seconds(3);
    Frames();
    EXPECT_EQ(ads.screen(), nullptr);
    EXPECT_EQ(GameObject::Find(HouseVideoScreen::kObjectName), nullptr);
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"start rewardedVideo", "finish rewardedVideo Finished", "ready rewardedVideo"}));
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    engine::SceneManager::ClearRegistry();
}

TEST_F(AdsTest, TheSkipButtonEndsTheVideoAsSkipped) {
    HouseVideoAds ads(settings);
    ads.AddListener(&listener);
    ads.Initialize("house-1", false);
    Frames();
    listener.heard.clear();
    ads.Show("rewardedVideo");
    Seconds(1);
    GameObject* skip = ads.screen()->skip->gameObject();
    // Tap returns the object that took the tap, so this also proves that nothing on the canvas
    // covers the button.
    EXPECT_EQ(engine::ui::EventSystem::Tap(skip), skip);
    Frames();
    EXPECT_EQ(ads.screen(), nullptr);
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"start rewardedVideo", "finish rewardedVideo Skipped", "ready rewardedVideo"}));
    // With the second before the tap this makes seven, well past the five-second length, so a
    // countdown still running would have finished by now.
    Seconds(6);  // the countdown does not finish a skipped video later
    EXPECT_EQ(std::count(listener.heard.begin(), listener.heard.end(), "finish rewardedVideo Finished"), 0);
}

TEST_F(AdsTest, AScreenDestroyedMidVideoFailsAndADestroyedListenerHearsNothing) {
    HouseVideoAds ads(settings);
    auto* component = GameObject::Create("AdsManager")->AddComponent<ListenerComponent>();
    ads.AddListener(&listener);
    ads.AddListener(component);
    ads.Initialize("house-1", false);
    Frames();
    ads.Show("rewardedVideo");
    // Do not read the component after this. The other recorder, owned by the fixture, shows that
    // delivery goes on for the listeners that remain.
    GameObject::Destroy(component->gameObject());  // its screen went without unregistering
    GameObject::Destroy(ads.screen()->gameObject());
    Frames();
    // Ready comes last, after the failed finish: losing the screen ends the video and makes the
    // placement available again.
    EXPECT_EQ(listener.heard.back(), "ready rewardedVideo");
    EXPECT_NE(std::find(listener.heard.begin(), listener.heard.end(), "finish rewardedVideo Failed"), listener.heard.end());
}

}  // namespace
}  // namespace services::testing
