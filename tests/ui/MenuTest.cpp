// The main menu's parts on their own: the mission map's segments and marker states, the
// briefing, the boost selection, the screen manager's tabs, the diamond counter, the store's
// entries and the music's fades between scenes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/MusicPlayer.h"
#include "audio/SoundBank.h"
#include "balance/BoostConfigSO.h"
#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/BuyStoreController.h"
#include "monetization/BuyStoreSlot.h"
#include "monetization/InAppManager.h"
#include "progression/records/PlayerDataSO.h"
#include "startup/SceneLoader.h"
#include "campaign/MapList.h"
#include "engine/ui/Button.h"
#include "ui/menu/BoostSelector.h"
#include "ui/menu/BoostSlot.h"
#include "ui/menu/FillBoostList.h"
#include "ui/menu/LevelSelector.h"
#include "ui/menu/MapController.h"
#include "ui/menu/MapMissionInfo.h"
#include "ui/menu/StartIncome.h"
#include "campaign/MapTemplate.h"
#include "ui/menu/MenuScreenManager.h"
#include "ui/menu/UpdateDiamondUi.h"

namespace {

using namespace engine;
using engine::ui::SpriteRef;

// Drives the menu's components without a real scene: each test builds the objects it needs by
// hand, fills the shared assets with known data, and reads the result back from labels, sprites
// and active flags. The free helpers make the parts, MenuTest resets the shared state around each
// test and can build a mission map, and BriefingTest adds a briefing panel with its boost selector
// and list. Components that read their fields on waking are made under an AwakeBatch, which holds
// the waking back until the fields are set. Work done at start or over time needs Frame() before
// it can be checked.
SpriteRef Sprite(const std::string& name) {
    return std::make_shared<engine::ui::Sprite>(name, 4, 4);
}

// Returns the object rather than its Text, because some callers want the component and others
// leave the label to be found by its name, as Entries() does.
GameObject* Label(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::ui::Text>();
    return go;
}

// A segment of `slots` markers, built as the scene builds one.
GameObject* Segment(GameObject* parent, int slots = 15) {
    // The slot's marker and icon are not assigned here, although the tests read them, so the slot
    // has to find both images among its children. MapSegment goes on last, when the whole tree of
    // slots it works with is in place.
    GameObject* root = GameObject::Create("Segment", parent);
    GameObject* mission = GameObject::Create("Mission", root);
    for (int i = 0; i < slots; ++i) {
        GameObject* slot = GameObject::Create("Slot", mission);
        GameObject* marker = GameObject::Create("LevelMarker", slot);
        marker->AddComponent<engine::ui::Image>();
        GameObject::Create("Image", marker)->AddComponent<engine::ui::Image>();
        auto* s = slot->AddComponent<MapSlot>();
        s->text = Label(slot, "Text")->GetComponent<engine::ui::Text>();
        s->newMapIcon = GameObject::Create("NewMap", slot);
    }
    root->AddComponent<MapSegment>();
    return root;
}

// The two ids are indexes into the sprite lists Map() hands over: marker 1 is `own` and icon 2 is
// `ownIcon`. Index 0 of each list holds the locked look, so an open mission and a locked one never
// show the same sprites.
Mission MissionOn(int32_t map, bool newMap = false) {
    Mission m;
    m.mapConfigId = map;
    m.isNewMap = newMap;
    m.markerId = 1;
    m.iconId = 2;
    return m;
}

// Keeps tests apart. The assets and ActiveMissionData are static and outlive the engine, so they
// are reset before a test and again after it.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        // The listener is registered under `this` and captures it, so TearDown has to remove it by
        // the same key before the fixture is destroyed.
        Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, LogType) { logs.push_back(text); });
        Fresh();
    }
    // The assets and statics of a new run, and the map list of one map.
    void Fresh() {
        // Runs in SetUp, and once more after each Engine::Shutdown() in a test that goes through
        // several maps. The mission list must be emptied each time because Map() appends to it.
        PlayerDataSO::Shared() = PlayerDataSO{};
        BoostConfigSO::Shared() = {};
        MissionListSO::Shared().mission.clear();
        // One map with id 0 and no regions. MissionOn(0) resolves to it, while any other id finds
        // nothing.
        MapConfigSO::Shared().mapConfig = {MapConfig{0, {}}};
        ActiveMissionData::levelId = 0;
        ActiveMissionData::boosts.clear();
        auto* list = GameObject::Create("MapList")->AddComponent<MapList>();
        list->maps = {[](GameObject* p) { return GameObject::Create("Map", p); }};
    }
    void TearDown() override {
        // The engine goes down first, so whatever components do as they go still meets the test's
        // assets and a live log listener.
        Engine::Shutdown();
        Debug::E_LogMessage.Remove(this);
        Debug::SetEchoToStderr(true);
        PlayerDataSO::Shared() = PlayerDataSO{};
        MissionListSO::Shared().mission.clear();
        ActiveMissionData::boosts.clear();
    }
    // A fixed step makes timed checks a matter of counting frames: 48 frames are 0.8 s.
    static void Frame() { Engine::Tick(1.0f / 60); }

    // A map of `count` missions on map 0, the frontier at `lastLevel`; built and started.
    MapController* Map(int count, int32_t lastLevel = 0) {
        for (int i = 0; i < count; ++i) MissionListSO::Shared().mission.push_back(MissionOn(0, i % 5 == 0));
        PlayerDataSO::Shared().lastLevel(lastLevel);
        GameObject* content = GameObject::Create("Content");
        // The batch ends when the function returns, so the controller and the first segment wake
        // with all the fields below already set.
        AwakeBatch batch;
        GameObject* first = Segment(content);
        auto* map = GameObject::Create("MapController")->AddComponent<MapController>();
        map->markers = {locked, own};
        map->icons = {lockIcon, Sprite("icon-1"), ownIcon};
        map->content = content;
        // The first segment is given ready-made; the controller gets further ones from the
        // mapSegment factory, which builds them with the same fifteen slots.
        map->firstSegment = first->GetComponent<MapSegment>();
        map->mapSegment = [](GameObject* parent) { return Segment(parent); };
        return map;
    }
    // The number of missions placed in each segment, in order. A missing segment gives -1, so it
    // shows up as a failed comparison instead of a null access.
    static std::vector<int> Filled(const MapController& map) {
        std::vector<int> out;
        for (const auto& s : map.segments) out.push_back(s ? s->lastId : -1);
        return out;
    }

    // Sprites are compared by pointer, not by name, so the checks need the very objects that Map()
    // handed over. A second Sprite("own") would not equal this one.
    SpriteRef locked = Sprite("locked"), own = Sprite("own"), lockIcon = Sprite("lock"), ownIcon = Sprite("icon-2");
    std::vector<std::string> logs;
};

TEST_F(MenuTest, MissionsFillSegmentsOfFifteenAndAnExactMultipleLeavesTheLastOneEmpty) {
    const struct {
        int missions;
        std::vector<int> filled;
    } cases[] = {{15, {15}}, {16, {15, 1}}, {30, {15, 15, 0}}, {0, {0}}};
    // With 16 missions the first segment takes 15 and a second takes 1. With 30 the second fills
    // up and a third is opened that stays at 0. With no missions the given first segment remains,
    // also at 0.
    for (const auto& c : cases) {
        MapController* map = Map(c.missions);
        Frame();
        EXPECT_EQ(Filled(*map), c.filled) << c.missions << " missions";
        // The very last slot is in use exactly when the last segment is full, which among these
        // cases happens with 15 missions.
        const MapSlot* last = map->segments.back()->slots.back().get();
        EXPECT_EQ(last->gameObject()->activeSelf(), c.filled.back() == 15) << "unfilled slots stay hidden";
        // The next case needs an empty engine and mission list; without this its missions would be
        // added to those of the previous case.
        Engine::Shutdown();
        Fresh();
    }
}

TEST_F(MenuTest, AMissionOnAMissingMapStopsThePlacementThere) {
    MapController* map = Map(4);
    // Missions 0 and 1 are placed before this one is reached. Mission 3 is on a valid map but is
    // not placed either, so the count stays at 2.
    MissionListSO::Shared().mission[2].mapConfigId = 7;  // outside the map configurations
    Frame();
    EXPECT_EQ(Filled(*map), std::vector<int>{2});
    // The message carries the failed lookup's result, -1, and not the id 7 that was asked for.
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Invalide map index: -1"), logs.end());
}

TEST_F(MenuTest, MarkersUpToTheFrontierAreOpenAndFollowTheFrontierWhenItMoves) {
    // Sixteen missions reach into a second segment, and the frontier is index 1, the second
    // mission.
    MapController* map = Map(16, 1);
    Frame();
    // Turns a mission's index into its segment and slot: 15 is segment 1, slot 0.
    auto slot = [&](int i) { return map->segments[static_cast<size_t>(i / 15)]->slots[static_cast<size_t>(i % 15)].get(); };
    auto open = [&](int i) { return slot(i)->marker->sprite == own && slot(i)->icon->sprite == ownIcon; };
    // Labels count from one and carry on across segments, so index 15 reads 16 rather than
    // starting again at 1.
    EXPECT_EQ(slot(0)->text->text, "1");
    EXPECT_EQ(slot(15)->text->text, "16");
    EXPECT_TRUE(open(0));
    EXPECT_TRUE(open(1)) << "the frontier mission is open";
    EXPECT_FALSE(open(2));
    EXPECT_EQ(slot(2)->marker->sprite, locked);
    EXPECT_EQ(slot(2)->icon->sprite, lockIcon);
    // The badge: on the frontier and on locked missions that open a new map, never a won one.
    EXPECT_FALSE(slot(0)->newMapIcon->activeSelf()) << "won";
    // Mission 5 is a multiple of five and so opens a new map in Map(); mission 6 is equally locked
    // but does not.
    EXPECT_TRUE(slot(5)->newMapIcon->activeSelf()) << "locked, opens a new map";
    EXPECT_FALSE(slot(6)->newMapIcon->activeSelf());

    // The record has to move before the event is raised, since the markers are redrawn from it. No
    // frame passes before the checks, so the redraw must happen inside Invoke().
    PlayerDataSO::Shared().lastLevel(3);
    MapController::E_UpdateLastLevel.Invoke();
    EXPECT_TRUE(open(2));
    EXPECT_TRUE(open(3));
    EXPECT_FALSE(open(4));
}

// The briefing on the map: a fixture panel with its three labels, a row template, and the
// selector and list of the boost side.
class BriefingTest : public MenuTest {
protected:
    void SetUp() override {
        // Must come first: the base SetUp empties the mission list and resets the boost settings,
        // which would undo what is set below.
        MenuTest::SetUp();
        Mission m = MissionOn(0);
        m.yearsLimit = 14;
        m.baseResources = {800, 300, 150, 600};
        m.baseProduction = {120, 15, 8, 50};
        m.missions = {{MissionType::CollectGold, 2500}, {MissionType::TakeOverContinent, 0},
                      {MissionType::HoldOutForYears, 6}};
        // Index 1 is the frontier and carries the full data. Index 0 is a plain mission without
        // targets, used to check that the rows of the previous briefing go away.
        MissionListSO::Shared().mission = {MissionOn(0), m};
        PlayerDataSO::Shared().lastLevel(1);
        BoostConfigSO::Shared().maxActiveBoost = 1;

        // Held until SetUp returns, so the briefing, the selector and the list wake with their
        // references linked.
        AwakeBatch batch;
        GameObject* canvas = GameObject::Create("Panel_missionInfo");
        canvas->SetActive(false);
        hidden = GameObject::Create("Tabs");
        info = GameObject::Create("MapMissionInfo")->AddComponent<MapMissionInfo>();
        info->Canvas = canvas;
        info->hidingObject = {hidden};
        info->missionResourses = Label(canvas, "Resources")->GetComponent<engine::ui::Text>();
        info->missionProduction = Label(canvas, "Production")->GetComponent<engine::ui::Text>();
        info->missionYearsLimit = Label(canvas, "Years")->GetComponent<engine::ui::Text>();
        info->missionMap = Label(canvas, "Map")->GetComponent<engine::ui::Text>();
        info->missionContent = GameObject::Create("Targets", canvas);
        info->slot = [](GameObject* parent) {
            GameObject* row = GameObject::Create("Row", parent);
            Label(row, "Text");
            // A leftover text, so that an empty progress label in the test proves the row clears
            // it.
            Label(row, "Text_Progress")->GetComponent<engine::ui::Text>()->text = "stale";
            GameObject::Create("Image", row)->AddComponent<engine::ui::Image>();
            row->AddComponent<ShowMissionInfo>()->Progress = Sprite("progress");
            return row;
        };

        GameObject* list = GameObject::Create("BoostList");
        auto* animator = list->AddComponent<engine::ui::Animator>();
        // The tests do not watch the triggers themselves; they read the state these lead to
        // through currentState().
        animator->AddParameter("Show", engine::ui::Animator::ParamType::Trigger);
        animator->AddParameter("Hide", engine::ui::Animator::ParamType::Trigger);
        animator->AddState({"HideState"});
        animator->AddState({"ShowState"});
        animator->AddTransition("", "ShowState", {{"Show"}});
        animator->AddTransition("", "HideState", {{"Hide"}});
        // The two labels exist before the BoostSlot is added. The list entries below have the same
        // shape and names, which is what lets Entries() look them up.
        GameObject* selected = GameObject::Create("SelectedBoost");
        Label(selected, "Text");
        Label(selected, "Text_count");
        selectedSlot = selected->AddComponent<BoostSlot>();
        selector = GameObject::Create("BoostSelector")->AddComponent<BoostSelector>();
        selector->boostCountText = Label(canvas, "Text_BoostCount")->GetComponent<engine::ui::Text>();
        selector->boostListAnimator = animator;
        selector->selectedBoostSlot = selectedSlot;
        fill = GameObject::Create("FillBoostList")->AddComponent<FillBoostList>();
        fill->content = GameObject::Create("Content", list);
        fill->slot = [](GameObject* parent) {
            GameObject* entry = GameObject::Create("Boost", parent);
            Label(entry, "Text");
            Label(entry, "Text_count");
            entry->AddComponent<BoostSlot>();
            return entry;
        };
    }
    static Boost Named(const std::string& name, int32_t id) {
        Boost b;
        b.name = name;
        b.id = id;
        b.cost = 10;
        return b;
    }
    // Gives each list entry as "name/count" in the order shown, read from the labels rather than
    // from the inventory.
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (GameObject* e : fill->content->children())
            out.push_back(e->FindChild("Text")->GetComponent<engine::ui::Text>()->text + "/" +
                          e->FindChild("Text_count")->GetComponent<engine::ui::Text>()->text);
        return out;
    }
    std::string Count() const { return selector->boostCountText->text; }

    Ref<GameObject> hidden;
    MapMissionInfo* info = nullptr;
    BoostSelector* selector = nullptr;
    FillBoostList* fill = nullptr;
    BoostSlot* selectedSlot = nullptr;
};

TEST_F(BriefingTest, ShowsTheMissionsStartTheYearLimitAndOneRowPerTarget) {
    // The player starts with two regions of 300000 and 200000 people, named by the mission's
    // map record; the map's other regions go to a rival. Gold yields by the population share.
    const std::vector<MapTemplate> maps = MapTemplate::LoadShipped();
    // The test relies on the map data shipped with the game. The asserts stop it before an index
    // runs past the end, and a third region ensures that the rival holds at least one.
    ASSERT_FALSE(maps.empty());
    ASSERT_GE(maps[0].regions.size(), 3u);
    std::vector<RegionConfig> regions;
    // All regions first go to owner 1 with a million people each, then the first two are
    // overwritten for owner 0. Counting a rival's region by mistake would push the sum far above
    // 300000 + 200000 = 500000.
    for (const MapRegion& r : maps[0].regions) regions.push_back({r.id, 1, 1000000});
    regions[0] = {maps[0].regions[0].id, 0, 300000};
    regions[1] = {maps[0].regions[1].id, 0, 200000};
    MapConfigSO::Shared().mapConfig = {MapConfig{0, regions}};
    EXPECT_EQ(StartIncome::Population(MissionListSO::Shared().mission[1]), 500000);

    info->ShowCanvas(1);
    EXPECT_TRUE(info->Canvas->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(info->missionResourses->text, "Start resources:\n\nGold: 800\nWood: 300\nIron: 150\nFood: 600");
    // Gold is the one value that differs from the mission's base production: 120 becomes 60 with
    // 500000 people. Wood, iron and food appear as they were set.
    EXPECT_EQ(info->missionProduction->text,
              "Start production:\nincome a year\nGold: 60\nWood: 15\nIron: 8\nFood: 50");
    EXPECT_EQ(info->missionYearsLimit->text, "Year limit: 14");
    EXPECT_EQ(info->missionMap->text, "Map: " + maps[0].name) << "the briefing names its map";
    std::vector<std::string> rows;
    for (const auto& row : info->missions) {
        rows.push_back(row->text->text);
        EXPECT_EQ(row->textProgress->text, "") << "no mission runs on the map";
        EXPECT_EQ(row->image->sprite->name, "progress");
    }
    // Rows keep the order of the mission's targets, and the continent target shows no amount
    // although its value is 0.
    EXPECT_EQ(rows, (std::vector<std::string>{"Collect 2500 gold", "Take over continent", "Hold out 6 years"}));

    info->ShowCanvas(0);  // another mission replaces the rows; this one has no targets
    // A frame passes before the counts, so the old rows need not leave the tree at the very moment
    // they are replaced.
    Frame();
    EXPECT_TRUE(info->missions.empty());
    EXPECT_EQ(info->missionContent->childCount(), 0u);
    info->HideCanvas();
    EXPECT_FALSE(info->Canvas->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(BriefingTest, EveryTargetKindReadsAsItsSentence) {
    // The pair of 1 and 21 years pins the plural to the whole number and not to its last digit.
    // The last entry builds a kind from a bare number, so the parser also meets one it has no
    // sentence for.
    const std::pair<MissionTarget, std::string> cases[] = {
        {{MissionType::CollectWood, 40}, "Collect 40 wood"},
        {{MissionType::CollectIron, 5}, "Collect 5 iron"},
        {{MissionType::CollectFood, 7}, "Collect 7 food"},
        {{MissionType::AnnualGrowthGold, 300}, "Annual increase in gold 300"},
        {{MissionType::AnnualGrowthFood, 9}, "Annual increase in food 9"},
        {{MissionType::StatePopulation, 1200}, "State population 1200"},
        {{MissionType::HoldOutForYears, 1}, "Hold out 1 year"},
        {{MissionType::HoldOutForYears, 21}, "Hold out 21 years"},
        {{MissionType{1234}, 1}, ""},
    };
    for (const auto& [target, text] : cases) EXPECT_EQ(ShowMissionInfo::ParseMissionText(target), text);
}

TEST_F(BriefingTest, PlayStoresTheLevelAndAsksTheLoaderForTheCampaign) {
    auto* map = GameObject::Create("MapController")->AddComponent<MapController>();
    // The frontier is 1, so index 2 must leave the panel closed while index 1 opens it. The
    // controller needs no segments for this.
    map->SlotClickAction(2);  // locked
    EXPECT_FALSE(info->Canvas->activeSelf());
    map->SlotClickAction(1);
    EXPECT_TRUE(info->Canvas->activeSelf());

    GameObject::Create("LevelSelector")->AddComponent<LevelSelector>();
    // An empty scene under this name gives the loader something to load.
    engine::SceneManager::Register("GameMap", [](engine::Scene&) {});
    auto* loader = GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    Frame();  // the selector registers when it starts
    // Takes no index: the level stored is the one the briefing was last opened for, here 1.
    info->OpenLevel();
    EXPECT_EQ(ActiveMissionData::levelId, 1);
    EXPECT_TRUE(loader->loading());
    // The registry is static, so the entry would otherwise still be there for later tests.
    engine::SceneManager::ClearRegistry();
}

TEST_F(BriefingTest, TheBoostListGroupsKindsAndTheSelectionKeepsToTheLimit) {
    Frame();
    EXPECT_EQ(Count(), "You have 0 boosts") << "none takes the plural";
    EXPECT_EQ(selector->boostListAnimator->currentState(), "HideState") << "an empty inventory keeps the list closed";
    EXPECT_FALSE(selectedSlot->gameObject()->activeSelf());

    const Boost gold = Named("Gold reserve", 1), wood = Named("Timber stock", 2);
    // The two gold boosts are not neighbours, so grouping has to search the whole inventory. It
    // gives two entries in order of first appearance, while the count text still says 3.
    PlayerDataSO::Shared().boostInventory = {gold, wood, gold};
    auto* map = GameObject::Create("MapController")->AddComponent<MapController>();
    // The inventory was set directly, without any notice. Opening the briefing is the step after
    // which the count, the animator and the list are expected to agree with it.
    map->SlotClickAction(1);
    Frame();
    EXPECT_EQ(Count(), "You have 3 boosts");
    EXPECT_EQ(selector->boostListAnimator->currentState(), "ShowState");
    // A kind owned once shows no number, hence nothing after the slash for the timber.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Gold reserve/2", "Timber stock/"}));

    selector->SelectBoost(gold);
    EXPECT_EQ(ActiveMissionData::boosts, std::vector<Boost>{gold});
    EXPECT_TRUE(selectedSlot->gameObject()->activeSelf());
    // The refused pick leaves the first one in place instead of replacing it.
    selector->SelectBoost(wood);  // the limit is one
    EXPECT_EQ(ActiveMissionData::boosts, std::vector<Boost>{gold});
    selector->SelectBoost(gold);  // a second tap puts it back
    EXPECT_TRUE(ActiveMissionData::boosts.empty());
    EXPECT_FALSE(selectedSlot->gameObject()->activeSelf());
    // The selection is empty here, so the limit cannot be the reason for the refusal; the boost is
    // missing from the inventory.
    selector->SelectBoost(Named("Not owned", 9));
    EXPECT_TRUE(ActiveMissionData::boosts.empty());

    PlayerDataSO::Shared().boostInventory = {wood};
    selector->UpdateBoostCount();
    EXPECT_EQ(Count(), "You have 1 boost");
}

TEST_F(BriefingTest, ABoostThatCannotBePickedIsGreyedAndATapOnItSaysWhy) {
    const Boost gold = Named("Gold reserve", 1), wood = Named("Timber stock", 2);
    PlayerDataSO::Shared().boostInventory = {gold, wood};
    Frame();  // the list fills when it starts
    std::vector<engine::ui::Button*> buttons;
    // The entry template has no button, so it is added once the entries exist. These pointers are
    // used to the end of the test and hold as long as the list is not refilled.
    for (GameObject* entry : fill->content->children()) buttons.push_back(entry->AddComponent<engine::ui::Button>());
    selector->pickReasonText = Label(GameObject::Create("Reason"), "Text")->GetComponent<engine::ui::Text>();
    ASSERT_EQ(buttons.size(), 2u);

    selector->SelectBoost(gold);  // the limit is one
    // Greying is checked after a frame, whereas the selection itself changes within the call.
    Frame();
    EXPECT_TRUE(buttons[0]->interactable) << "the picked boost can be put back";
    EXPECT_FALSE(buttons[1]->interactable);
    buttons[1]->GetComponent<BoostSlot>()->RefusedTap();  // the briefing's tap on a greyed entry
    // The number in the message is maxActiveBoost, which SetUp put at 1.
    EXPECT_EQ(selector->pickReasonText->text, "Boost limit reached: 1 per mission");
    EXPECT_EQ(ActiveMissionData::boosts, std::vector<Boost>{gold});
    // Goes through the slot, as a tap would. It frees the one place, so the other entry opens
    // again and the reason is cleared.
    buttons[0]->GetComponent<BoostSlot>()->SelectBtn();  // put back
    Frame();
    EXPECT_TRUE(buttons[1]->interactable);
    EXPECT_EQ(selector->pickReasonText->text, "");
}

TEST_F(MenuTest, TabsHighlightTheOpenScreenAndSettingsHighlightsNone) {
    // Held in an optional so that reset() can end the batch in the middle of the test, before the
    // checks.
    std::optional<AwakeBatch> batch(std::in_place);  // the manager wakes with its screens and tabs set
    auto* menu = GameObject::Create("MenuScreenManager")->AddComponent<MenuScreenManager>();
    auto screen = [](const char* name) { return GameObject::Create(name); };
    auto tab = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        // The highlight has to be the tab's first child, because lit() reads child 0.
        GameObject::Create("Selected", go);
        return go;
    };
    menu->storeScreen = screen("Store");
    menu->armiesScreen = screen("Armies");
    menu->boostScreen = screen("Boost");
    menu->settingsScreen = screen("Settings");
    menu->storeButton = tab("Tab_Store");
    menu->mapButton = tab("Tab_Map");
    menu->armiesButton = tab("Tab_Armies");
    menu->boostButton = tab("Tab_Boost");
    int refreshed = 0;
    // Counts over the whole test. ShowStore() also closes the boost screen, so if that raised the
    // event as well the total would be 2.
    menu->onHideBoost.AddListener([&] { ++refreshed; });
    batch.reset();

    // One digit per tab in the order store, map, armies, boost, so "0100" means the map tab alone
    // is lit.
    auto lit = [&] {
        std::string s;
        for (auto* t : {&menu->storeButton, &menu->mapButton, &menu->armiesButton, &menu->boostButton})
            s += (*t)->GetChild(0)->activeSelf() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(lit(), "0100") << "the menu opens on the map";
    EXPECT_FALSE(menu->storeScreen->activeSelf());

    menu->ShowBoost();
    EXPECT_EQ(lit(), "0001");
    menu->ShowStore();
    EXPECT_FALSE(menu->boostScreen->activeSelf()) << "the store hides the boost screen";
    EXPECT_TRUE(menu->storeScreen->activeSelf());
    EXPECT_EQ(lit(), "1000");
    menu->ShowSettings();
    EXPECT_FALSE(menu->storeScreen->activeSelf());
    EXPECT_EQ(lit(), "0000") << "settings has no tab";
    menu->HideSettings();
    EXPECT_EQ(lit(), "0100");
    // The map has a tab but no screen of its own here, so being on the map means that no screen is
    // active.
    EXPECT_TRUE(menu->activeScreens.empty());
    menu->ShowBoost();
    menu->HideBoost();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(lit(), "0100");
}

TEST_F(MenuTest, TheDiamondCounterClosesAFifthOfTheGapAndSnapsNearTheEnd) {
    GameObject* go = GameObject::Create("Diamonds");
    // The text goes on before the counter, which is expected to have found it by the next check.
    go->AddComponent<engine::ui::Text>();
    auto* counter = go->AddComponent<UpdateDiamondUi>();
    EXPECT_EQ(counter->text->text, "0");
    PlayerDataSO::Shared().diamonds(2500);
    std::vector<std::string> shown;
    // The bound of 40 frames turns a counter that never arrives into a failure instead of an
    // endless loop. The empty() test comes first because back() needs an element.
    for (int i = 0; i < 40 && (shown.empty() || shown.back() != "2500"); ++i) {
        Frame();
        shown.push_back(counter->text->text);
    }
    ASSERT_GE(shown.size(), 4u);
    // From 0 to 2500 the steps are 2500/5 = 500, then 2000/5 = 400, then 1600/5 = 320, giving 500,
    // 900 and 1220.
    EXPECT_EQ((std::vector<std::string>{shown[0], shown[1], shown[2]}), (std::vector<std::string>{"500", "900", "1220"}));
    EXPECT_EQ(shown.back(), "2500");
    EXPECT_EQ(UpdateDiamondUi::Step(2492, 2500), 2500) << "a gap under 10 snaps";
    EXPECT_EQ(UpdateDiamondUi::Step(100, 0), 80) << "down as well as up";
    // The gap is 4294967295, too large for a signed 32-bit integer, so it has to be taken in a
    // wider type. A fifth of it is 858993459, and the sum fits again.
    EXPECT_EQ(UpdateDiamondUi::Step(INT32_MIN, INT32_MAX), INT32_MIN + 858993459) << "no overflow";
}

TEST_F(MenuTest, TheStoreListsTheSixPacksInOrderWithTheirPrices) {
    InAppManager::ResetForTests();
    // Made outside the batch, so the manager is there before the store wakes and fills its list.
    GameObject::Create("InAppManager")->AddComponent<InAppManager>();
    std::optional<AwakeBatch> batch(std::in_place);  // the store fills its list when it wakes
    auto* store = GameObject::Create("BuyStoreController")->AddComponent<BuyStoreController>();
    store->content = GameObject::Create("Content");
    store->slot = [](GameObject* parent) {
        GameObject* entry = GameObject::Create("Pack", parent);
        auto* s = entry->AddComponent<BuyStoreSlot>();
        s->count = Label(entry, "Count")->GetComponent<engine::ui::Text>();
        s->price = Label(entry, "Price")->GetComponent<engine::ui::Text>();
        return entry;
    };
    // The store wakes here, with its content and slot factory set, and the entries exist right
    // afterwards.
    batch.reset();
    std::vector<std::string> entries;
    for (GameObject* e : store->content->children()) {
        auto* s = e->GetComponent<BuyStoreSlot>();
        entries.push_back(s->productTag + " " + s->count->text + " " + s->price->text);
    }
    EXPECT_EQ(entries, (std::vector<std::string>{
                           "store_diamond_50 50 $1.99", "store_diamond_100 100 $2.99", "store_diamond_250 250 $4.99",
                           "store_diamond_750 750 $9.99", "store_diamond_1500 1500 $14.99",
                           "store_diamond_2500 2500 $19.99"}));
    // The children are counted with no frame in between, so the old entries must leave at once;
    // otherwise there would be 12.
    store->FillList();
    EXPECT_EQ(store->content->childCount(), 6u) << "a refill replaces the entries";
    // Trailing zeros are dropped, along with the point when nothing follows it. 0.125 is exact in
    // binary, a true tie between 0.12 and 0.13, and it goes to the even digit.
    const std::pair<float, const char*> prices[] = {{2.5f, "$2.5"}, {3.0f, "$3"}, {0.125f, "$0.12"}, {0.0f, "$0"}};
    for (const auto& [cost, text] : prices) EXPECT_EQ(BuyStoreSlot::PriceText(cost), text) << cost;
    InAppManager::ResetForTests();
}

TEST_F(MenuTest, MusicFadesOutWhenASceneChangeStartsAndTheNextScenesLoopFadesIn) {
    engine::SceneManager::Register("MainMenu", [](engine::Scene&) {});
    engine::SceneManager::Register("GameMap", [](engine::Scene&) {});
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("MainMenu"));
    auto* loader = GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    // The loader has to survive the scene change it carries out, and so it is made after the first
    // scene is loaded and then kept.
    GameObject::DontDestroyOnLoad(loader->gameObject());
    MusicPlayer* music = MusicPlayer::Ensure();
    EXPECT_EQ(MusicPlayer::Ensure(), music);
    // Sixty frames are one second, enough for the 0.8 s fade-in to finish.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(music->track(), SoundBank::kMenuMusic);
    EXPECT_FLOAT_EQ(music->level(), 1.0f) << "faded in within 0.8 s";
    EXPECT_EQ(music->source->group, engine::ui::AudioGroup::Music);

    loader->LoadScene("GameMap");
    Frame();
    EXPECT_LT(music->level(), 1.0f) << "the fade-out starts with the change";
    EXPECT_GT(music->level(), 0.0f) << "and does not cut";
    // Starts at full level and follows the minimum, since the silent moment between the loops
    // falls on a frame the test does not know in advance.
    float lowest = 1;
    // One and a half seconds cover the rest of the fade-out, the scene change and the new loop's
    // fade-in.
    for (int i = 0; i < 90; ++i) {
        Frame();
        lowest = std::min(lowest, music->level());
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GameMap");
    EXPECT_EQ(music->track(), SoundBank::kMissionMusic);
    EXPECT_EQ(lowest, 0.0f) << "the loops change in silence";
    EXPECT_FLOAT_EQ(music->level(), 1.0f);
    engine::SceneManager::ClearRegistry();
}

}  // namespace
