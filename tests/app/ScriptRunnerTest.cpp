// The headless game driven in-process through the script runner, as later screen tests drive
// it: a restart reads back what the quit saved, and the input steps reach the controls a
// player could use and refuse the ones they could not.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "app/Script.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "progression/records/PlayerDataSO.h"
#include "services/common/OpenRequests.h"
#include "tests/app/Support.h"
#include "tests/support/GameTest.h"
#include "ui/SettingsSO.h"

namespace {

using namespace engine;

class ScriptRunnerTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        test::AssetsFolder();
        Application::persistentDataPath((dir.path() / "data").string());
        std::string error;
        ASSERT_TRUE(game.Start(error)) << error;
        runner.RunAll("wait-scene Map_Tutorial\n");
    }
    void TearDown() override {
        game.End();
        GameTest::TearDown();
    }

    // Runs one line; the reason when it cannot be done, else empty.
    std::string Step(const std::string& line) {
        try {
            runner.RunAll(line);
        } catch (const app::ScriptError& e) {
            return e.what();
        }
        return {};
    }

    GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<ui::Image>();
        ui::RectTransform::Of(go)->Place({0, 0}, pos, size);
        return go;
    }

    test::Scratch dir;
    app::HeadlessGame game{{108, 192, 7}};
    std::ostringstream out;
    app::ScriptRunner runner{game, out};
};

TEST_F(ScriptRunnerTest, RestartReadsBackWhatTheQuitSaved) {
    PlayerDataSO::Shared().diamonds(77);  // not saved by hand: the quit saves it
    ASSERT_EQ(Step("restart"), "");
    ASSERT_EQ(Step("wait-scene Map_Tutorial"), "");
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 77);

    // What a relaunch finds comes from the files, not from memory.
    game.End();
    app::ResetForRelaunch(7);
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), PlayerDataSO().diamonds());
    EXPECT_TRUE(SettingsSO::Shared().music && SettingsSO::Shared().effect) << "the settings as shipped, not all off";
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 77);
}

// Frames run as fast as they can, except while the game waits on a service: then a second of
// game time takes a second, so that the start-up's time-outs mean what they say.
TEST_F(ScriptRunnerTest, GameTimeKeepsToTheClockOnlyWhileARequestIsOpen) {
    using Clock = std::chrono::steady_clock;
    auto secondsFor = [&](const char* line) {
        const auto t0 = Clock::now();
        EXPECT_EQ(Step(line), "");
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    EXPECT_LT(secondsFor("seconds 1"), 0.9);
    {
        const services::OpenRequestToken open = services::BeginRequest();
        EXPECT_GE(secondsFor("seconds 0.5"), 0.5);
    }
    EXPECT_EQ(services::OpenRequestCount(), 0);
}

TEST_F(ScriptRunnerTest, InputStepsReachWhatThePlayerCouldUseAndRefuseTheRest) {
    GameObject* canvas = GameObject::Create("Fixture");
    canvas->AddComponent<ui::Canvas>()->sortingOrder = 50;
    int clicks = 0;
    Box("Open", canvas, {0, 0}, {300, 200})->AddComponent<ui::Button>()->onClick.AddListener([&] { ++clicks; });
    Box("Locked", canvas, {400, 0}, {300, 200})->AddComponent<ui::Button>()->interactable = false;
    Box("Under", canvas, {0, 400}, {300, 200})->AddComponent<ui::Button>();
    Box("Cover", canvas, {0, 300}, {1080, 400});
    GameObject* hidden = Box("Hidden", canvas, {400, 900}, {300, 200});
    hidden->AddComponent<ui::Button>();
    hidden->SetActive(false);

    GameObject* list = Box("List", canvas, {0, 1000}, {600, 400});
    auto* scroll = list->AddComponent<ui::ScrollView>();
    GameObject* content = Box("Content", list, {0, 0}, {600, 2000});
    scroll->content = ui::RectTransform::Of(content);

    EXPECT_EQ(Step("tap Open"), "");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Step("tap Fixture/Open"), "") << "a path names the object too";
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Step("tap Locked"), "'Fixture/Locked' is not interactable");
    EXPECT_EQ(Step("tap Hidden"), "'Fixture/Hidden' is not active");
    EXPECT_EQ(Step("tap Under"), "'Fixture/Under' is covered by 'Fixture/Cover'");
    EXPECT_EQ(Step("expect-active Hidden off"), "");

    const float top = ui::RectTransform::Of(content)->anchoredPosition.y;
    EXPECT_EQ(Step("wheel List -2"), "");
    EXPECT_LT(ui::RectTransform::Of(content)->anchoredPosition.y, top) << "a notch towards the player shows what lies below";
    EXPECT_EQ(Step("wheel Cover -2"), "");
    EXPECT_EQ(ui::RectTransform::Of(content)->anchoredPosition.y, top - 240) << "the wheel only scrolls the list under it";

    EXPECT_EQ(Step("tree"), "");
    EXPECT_NE(out.str().find("Fixture/Locked  on  not-interactable  400,0 300x200\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Fixture/Hidden  off  not-interactable  "), std::string::npos) << out.str();
}

}  // namespace
