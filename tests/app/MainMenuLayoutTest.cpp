// The main menu's layout at the three phone shapes we check by eye (9:16, 9:19.5, 3:4): the
// road centred in the parchment, "New map" badges clear of every pin and label, tab icons over
// their labels, the diamond figure level with its icon, and the briefing inside the screen's
// free area with its play button closing the panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "app/Script.h"
#include "balance/BoostConfigSO.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/play/ChestManager.h"
#include "progression/records/PlayerDataSO.h"
#include "tests/app/ScriptedTest.h"
#include "ui/menu/MapController.h"

namespace {

using namespace engine;
using engine::ui::RectTransform;

// The parameter of the suite: every TEST_P below runs once for each size listed at the end, so
// each limit must hold on the narrowest and the widest screen alike.
struct Shape {
    int width, height;
};

using test::Inside;
using test::Overlap;
using test::RectOf;

float CentreX(const Rect& r) { return r.x + r.width / 2; }
float CentreY(const Rect& r) { return r.y + r.height / 2; }

// ScriptedTest is laid over TestWithParam, so GetParam can already be read in the constructor and
// the game gets its screen size before SetUp launches it.
class MainMenuLayoutTest : public test::ScriptedTest<::testing::TestWithParam<Shape>> {
protected:
    MainMenuLayoutTest() : ScriptedTest({GetParam().width, GetParam().height, 7}) {}
    void SetUp() override {
        // A fatal failure inside Launch returns only from Launch; the wrapper makes it end SetUp
        // too.
        ASSERT_NO_FATAL_FAILURE(Launch());
        PlayerDataSO& player = PlayerDataSO::Shared();
        // Both fields are set before the restart, so the menu measured is one started with them.
        // The briefing test relies on the one boost held here: without it BoostRow has nothing to
        // show.
        player.tutorialComplete = true;
        player.boostInventory = {BoostConfigSO::Shared().boosts.at(0)};
        // Step gives back an empty string on success, so comparing with "" prints its text when a
        // script line fails.
        ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 10"), "");
    }
    void TearDown() override { End(7); }
};

TEST_P(MainMenuLayoutTest, TheMapsRoadIsCentredAndItsBadgesCoverNoMarker) {
    ASSERT_NE(MapController::instance, nullptr);
    // Marks and badges are gathered over all segments before they are compared, so a badge is also
    // checked against the pins of neighbouring segments.
    std::vector<Rect> marks;  // every pin and number label on the map
    std::vector<std::pair<GameObject*, Rect>> badges;
    for (const auto& segment : MapController::instance->segments) {
        if (!segment || !segment->gameObject()->activeInHierarchy()) continue;
        const Rect land = RectOf(segment->gameObject());
        // The start values lie far outside the screen, so the first active pin replaces both.
        float left = 1e9f, right = -1e9f;  // the outer edges of the segment's pins
        for (const auto& slot : segment->slots) {
            if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
            const Rect pin = RectOf(slot->gameObject()->FindChild("LevelMarker"));
            left = std::min(left, pin.x);
            right = std::max(right, pin.x + pin.width);
            marks.push_back(pin);
            marks.push_back(RectOf(slot->gameObject()->FindChild("Number")));
            GameObject* badge = slot->gameObject()->FindChild("NewMap");
            if (badge && badge->activeInHierarchy()) badges.emplace_back(slot->gameObject(), RectOf(badge));
        }
        // Compares the gap on each side. With land from 10 to 210 and pins from 40 to 180, both
        // gaps are 30; pins from 44 to 184 give 34 and 26 and fail.
        if (segment->lastId >= 3) {  // a full row of the road: its pins stand centred in the parchment
            EXPECT_NEAR(left - land.x, land.x + land.width - right, 2.0f) << "the road sits off-centre";
        }
    }
    // With no badges the loops below would pass without checking anything.
    ASSERT_FALSE(badges.empty()) << "the shipped campaign opens new maps";
    for (size_t i = 0; i < badges.size(); ++i) {
        for (const Rect& m : marks) EXPECT_FALSE(Overlap(badges[i].second, m)) << badges[i].first->name;
        // Starting at i + 1 compares each pair once and never a badge with itself, which would
        // count as an overlap.
        for (size_t j = i + 1; j < badges.size(); ++j) EXPECT_FALSE(Overlap(badges[i].second, badges[j].second));
    }
}

TEST_P(MainMenuLayoutTest, TabIconsSitOverTheirLabelsAndTheDiamondFigureBesideItsIcon) {
    for (const char* name : {"Button_Store", "Button_Map", "Button_Armies", "Button_Boost"}) {
        GameObject* tab = GameObject::Find(name);
        ASSERT_NE(tab, nullptr) << name;
        // Icon and label are each measured against the tab's own centre, so the two may differ by
        // up to 2 between themselves.
        EXPECT_NEAR(CentreX(RectOf(tab->FindChild("Face/Icon"))), CentreX(RectOf(tab)), 1.0f) << name;
        EXPECT_NEAR(CentreX(RectOf(tab->FindChild("Face/Text"))), CentreX(RectOf(tab)), 1.0f) << name;
    }
    GameObject* diamonds = GameObject::Find("Diamonds");
    ASSERT_NE(diamonds, nullptr);
    EXPECT_NEAR(CentreY(RectOf(diamonds->FindChild("Icon"))), CentreY(RectOf(diamonds->FindChild("Text_Diamonds"))), 1.0f);
}

TEST_P(MainMenuLayoutTest, TheBriefingStaysInTheFreeAreaAndEndsWithItsPlayButton) {
    ASSERT_EQ(Step("tap Slot_1\nframes 10\nexpect-active Panel_missionInfo on"), "");
    GameObject* frame = GameObject::Find("Panel_missionInfo")->FindChild("Content/Frame");
    ASSERT_NE(frame, nullptr);
    const Rect screen = RectOf(GameObject::Find("Canvas_Menu"));
    // The house's free bands, top 96 rp and bottom 64 rp, and the 48 rp side margins.
    const Rect freeArea{screen.x + 48, screen.y + 96, screen.width - 96, screen.height - 160};
    const Rect panel = RectOf(frame);
    // y grows downward. On a canvas of 400 by 800 at the origin, the free area starts at (48, 96),
    // measures 304 by 640 and so ends at y = 736, 64 above the bottom edge.
    EXPECT_TRUE(Inside(panel, freeArea)) << panel.y << " " << panel.height << " in " << screen.height;
    const Rect play = RectOf(frame->FindChild("Button_Play"));
    // The distance between the two bottom edges: a panel ending at 700 with its button ending at
    // 660 leaves 40, which passes.
    EXPECT_LE(panel.y + panel.height - (play.y + play.height), 48.0f) << "a hole under the play button";
    GameObject* boosts = GameObject::Find("BoostRow");
    ASSERT_TRUE(boosts && boosts->activeInHierarchy()) << "a player with boosts sees them";
    const Rect row = RectOf(boosts);
    EXPECT_LE(play.y - (row.y + row.height), 24.0f) << "a hole between the boosts and the play button";
}

// The chest strip has its own row: with three chests held, no tile lies over a marker.
TEST_P(MainMenuLayoutTest, TheChestStripCoversNoMarker) {
    ASSERT_NE(ChestManager::instance, nullptr);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ChestManager::instance->AddChest(ChestType::IRON));
    ASSERT_EQ(Step("frames 10\nexpect-active ChestSlot_2/Chest on"), "");
    // Measured only after the chests are showing. The whole panel stands for its tiles, and below
    // it is held against each slot's whole rect, not just its pin.
    const Rect strip = RectOf(GameObject::Find("Panel_Chests"));
    ASSERT_NE(MapController::instance, nullptr);
    int markers = 0;
    for (const auto& segment : MapController::instance->segments) {
        if (!segment || !segment->gameObject()->activeInHierarchy()) continue;
        for (const auto& slot : segment->slots) {
            if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
            ++markers;
            EXPECT_FALSE(Overlap(strip, RectOf(slot->gameObject()))) << slot->gameObject()->name;
        }
    }
    // Proves that the loop met at least one active slot; otherwise a map without markers would
    // pass.
    EXPECT_GT(markers, 0);
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, MainMenuLayoutTest,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 2340}, Shape{1536, 2048}),
                         [](const auto& info) {
                             // The suffix becomes part of the test's name, such as 540x960.
                             // GoogleTest requires these names to be unique, so two shapes of the
                             // same size cannot both be listed.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
