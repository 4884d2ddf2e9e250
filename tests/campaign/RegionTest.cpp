// Regions: slots, owner lists through conquest and purchase, settings, colours and the
// placing of the mission's map.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "balance/AssetsFolder.h"
#include "campaign/MapTemplate.h"
#include "ui/campaign_screen/RegionBuyBtn.h"
#include "tests/campaign/CampaignFixture.h"
#include "campaign/MapList.h"
#include "ui/ShowPopup.h"

namespace campaign_test {
namespace {

// Covers how regions hold armies, change owner, take settings and colours, and come into being
// from a map template. A region joins its owner's list during the frame after it is created, so
// the tests prepare owners, settings and images first and call Frame before looking at the lists.
// Conquest and purchase must then move it from one list to another, with the colour following. The
// last test leaves the scene aside and checks on disk how map files get their indices.
class Regions : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        MakeCore();
        ai1 = MakeAi(1);
        ai2 = MakeAi(2);
    }
    // A region with an image, so it takes colours.
    static Region* Coloured(int id, int owner) {
        Region* r = MakeRegion(id, owner, 100);
        r->image = r->gameObject()->AddComponent<engine::ui::Image>();
        return r;
    }
    AiController* ai1 = nullptr;
    AiController* ai2 = nullptr;
};

// Slots run from 1 to 3. The search returns the lowest empty one, so filling slot 3 before slot 2
// still yields 2, and a full region yields -1.
TEST_F(Regions, FreeSlotIsTheFirstEmptyOne) {
    Region* r = MakeRegion(1, 0, 0);
    EXPECT_EQ(r->GetFreeArmyPoint(), 1);
    Place(r, 1, 0, 10);
    EXPECT_EQ(r->GetFreeArmyPoint(), 2);
    Place(r, 3, 0, 10);
    EXPECT_EQ(r->GetFreeArmyPoint(), 2);
    Place(r, 2, 0, 10);
    EXPECT_EQ(r->GetFreeArmyPoint(), -1);
    EXPECT_EQ(r->GetArmyPoint(4), nullptr);
    // The -1 of a full region can be passed straight on: it matches no slot, and the answer is
    // null.
    EXPECT_EQ(r->SetArmySlot(-1, r->GetArmy(1)), nullptr);
}

TEST_F(Regions, ConquestMovesTheRegionBetweenOwnerLists) {
    // Colours are stored by rival number less one, so rival 1 is red and rival 2 is blue.
    controller->Ai_Color = {engine::Color::Red(), engine::Color::Blue()};
    Region* r = Coloured(1, 0);
    Frame();
    ASSERT_EQ(Count(GameData::regions, r), 1u);

    auto* attacker = engine::GameObject::Create("Army")->AddComponent<Army>();
    attacker->ownerId(1);
    Region* home = MakeRegion(2, 1, 0);
    Frame();
    // The army first needs a slot of its own, so that the next call is a move and has an old slot
    // to clear.
    home->SetArmySlot(1, attacker);  // stands in its own region: no change there
    r->SetArmySlot(2, attacker);      // takes a slot of a player region: conquered

    EXPECT_EQ(r->ownerId(), 1);
    EXPECT_EQ(Count(GameData::regions, r), 0u);
    // Ownership and list membership have to change together. A region left in the old list, or
    // entered twice in the new one, would be counted for the wrong side or doubled.
    EXPECT_EQ(Count(ai1->regions, r), 1u);
    EXPECT_EQ(r->targetColor, engine::Color::Red()) << "the image eases toward the new owner's colour";
    EXPECT_EQ(home->GetArmy(1), nullptr) << "the army left its old slot";
    EXPECT_EQ(attacker->region.get(), r);
    EXPECT_EQ(attacker->slotId, 2);
}

TEST_F(Regions, RegistrationAppliesTheSettingsAndJoinsOneListOnce) {
    Mission m;
    MissionListSO::Shared().mission = {m};
    // One setting only: region 7 goes to rival 2 with a population of 5000. Both values differ
    // from those the region is created with, so the settings must be what replaced them.
    MapConfigSO::Shared().mapConfig = {{-1, {{7, 2, 5000}}}};
    Region* given = MakeRegion(7, 0, 100);
    Region* unset = MakeRegion(8, 1, 300);  // no settings: keeps the scene's owner and population
    controller->regionConfigs = MapConfigSO::Shared().mapConfig[0].regionConfig;
    Frame();
    EXPECT_EQ(given->ownerId(), 2);
    EXPECT_EQ(given->regionPopulation, 5000);
    EXPECT_EQ(Count(ai2->regions, given), 1u);
    EXPECT_EQ(Count(controller->regions, given), 1u);
    // The region was created for the player, but joining happens under the owner from the
    // settings, so it must not appear in the player's list as well.
    EXPECT_EQ(Count(GameData::regions, given), 0u);
    EXPECT_EQ(unset->ownerId(), 1);
    EXPECT_EQ(unset->regionPopulation, 300);
    EXPECT_EQ(Count(ai1->regions, unset), 1u);
    EXPECT_TRUE(Logged("[Region] No settings for region 8 (R8) in the mission's map; it keeps its owner and population"));

    // A region without settings gets a placeholder with id -1, which callers can recognise. A null
    // region is accepted too and gives owner 0.
    EXPECT_EQ(controller->GetRegionConfig(unset).regionId, -1);
    EXPECT_EQ(controller->GetRegionConfig(nullptr).ownerId, 0);
}

TEST_F(Regions, PurchaseAcceptedOrRefused) {
    ProgressController::controller->populationForOneGoldRate = 1000000;
    Region* r = MakeRegion(1, 1, 20000);  // price 100 with coefficient 50
    Region* neutral = MakeRegion(2, 3, 100);
    Frame();
    ai1->buyRegionCoef = 50;
    ai1->Gold = 1000;
    GameData::Gold(5000);
    int refused = 0;
    // A handler is registered under a component, and this empty one serves as its owner.
    struct Probe : engine::Component {};
    RegionController::E_FailedByRegion.Add(Make<Probe>("Probe"), [&] { ++refused; });

    struct Case {
        Region* region;
        int sum;
        bool sold;
    };
    // The sum has to reach the price plus the rival's purse, 100 + 1000, so 1099 is refused and
    // 1100 sells. The sale stands last because it hands the region to the player, after which the
    // earlier rows would no longer be asking a rival.
    const Case cases[] = {
        {r, 1000, false},     // 1000 or less never sells
        {r, 1099, false},     // below price + purse
        {neutral, 4000, false},  // no rival owns it: no one to ask
        {nullptr, 4000, false},
        {r, 1100, true},
    };
    int expectRefused = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(controller->BuyRegion(c.region, c.sum), c.sold) << c.sum;
        if (!c.sold) ++expectRefused;
    }
    // Every refusal raises the event once, including those for neutral land and for a null region.
    EXPECT_EQ(refused, expectRefused);
    EXPECT_TRUE(Logged("Регион R1. Покупка не удалась"));
    EXPECT_TRUE(Logged("Регион R1 куплен"));
    // One payment of 1100 moved: 5000 falls to 3900 and the rival's 1000 grows to 2100. The
    // refused offers changed neither purse.
    EXPECT_EQ(GameData::Gold(), 3900);
    EXPECT_EQ(ai1->Gold, 2100);
    EXPECT_EQ(r->ownerId(), 0);
    EXPECT_EQ(Count(GameData::regions, r), 1u);
    EXPECT_EQ(Count(ai1->regions, r), 0u);
    EXPECT_EQ(neutral->ownerId(), 3);
}

TEST_F(Regions, RefusalNoticeClosesOnATintTap) {
    auto* popups = Make<ShowPopup>("Popups");
    popups->diplomationFailPopup = engine::GameObject::Create("Fail");
    popups->tint = engine::GameObject::Create("Tint");
    Make<RegionBuyBtn>("Buy");
    RegionController::E_FailedByRegion.Invoke();
    RegionController::E_FailedByRegion.Invoke();  // shown twice, still one closing handler
    EXPECT_TRUE(popups->diplomationFailPopup->activeSelf());
    // A second handler here would be left behind when the popup closes, or would close it twice.
    EXPECT_EQ(ShowPopup::E_TintClick.Count(), 1u);
    popups->TintClickAction();
    EXPECT_FALSE(popups->diplomationFailPopup->activeSelf());
    // The handler removes itself on closing, so later taps on the tint do not act on a notice that
    // is already gone.
    EXPECT_EQ(ShowPopup::E_TintClick.Count(), 0u);
}

TEST_F(Regions, RivalsAreCountedUpToTheFirstGap) {
    engine::GameObject::Destroy(ai2->gameObject());
    Frame();
    MakeAi(3);
    // Counting goes 1, 2, 3 and stops at the missing 2, so the answer is 1 although rival 3 exists
    // and is found by its number. The count is therefore not a total of the rivals present.
    EXPECT_EQ(RegionController::GetAiCount(), 1);
    EXPECT_EQ(RegionController::GetAiController(3)->controllerId, 3);
    EXPECT_EQ(RegionController::GetAiController(2), nullptr);
}

// A template that gives the region to rival 2 while the mission's settings leave it free: the
// region shows the free land's colour from its first frame, with nothing to fade.
TEST_F(Regions, ARegionStartsInTheColourOfItsOwnerFromTheSettings) {
    controller->Ai_Color = {engine::Color::Red(), engine::Color::Blue()};
    // Each setting contradicts the owner its region is created with: 7 goes from rival 2 to the
    // free land, and 8 from the player to rival 2. A colour taken before the settings were applied
    // would show up as the wrong one.
    controller->regionConfigs = {{7, 3, 500}, {8, 2, 500}};
    Region* freed = MakeRegion(7, 2, 100);
    Region* given = MakeRegion(8, 0, 100);
    // The images are attached before the first frame, since that is when the starting colour is
    // set.
    freed->image = freed->gameObject()->AddComponent<engine::ui::Image>();
    given->image = given->gameObject()->AddComponent<engine::ui::Image>();
    Frame();
    EXPECT_EQ(freed->image->color, RegionController::FallbackColor());
    EXPECT_EQ(freed->targetColor, freed->image->color) << "no fade";
    EXPECT_EQ(given->image->color, engine::Color::Blue());
    EXPECT_EQ(given->targetColor, given->image->color);
}

TEST_F(Regions, OwnerColours) {
    controller->Ai_Color = {engine::Color::Red(), engine::Color::Blue()};
    EXPECT_EQ(controller->getPlayerCollor(0), controller->playerColor);
    EXPECT_EQ(controller->getPlayerCollor(2), engine::Color::Blue());
    // Two rival colours are configured, so 3 is past the end of the list and -1 lies before it.
    // Both get the fallback colour instead of an index out of range.
    EXPECT_EQ(controller->getPlayerCollor(3), engine::Color::FromBytes(125, 50, 50, 121));
    EXPECT_EQ(controller->getPlayerCollor(-1), engine::Color::FromBytes(125, 50, 50, 121));
}

// The thirteenth entry closes the region: with 12 listed another is admitted, with 13 it is not.
// The entries are null, so it is the length of the list that counts.
TEST_F(Regions, ThirteenOrdersFillARegion) {
    Region* r = MakeRegion(1, 0, 0);
    for (int i = 0; i < 12; ++i) r->armies.emplace_back(nullptr);
    EXPECT_TRUE(r->AvaibleMoveToRegion(nullptr));
    r->armies.emplace_back(nullptr);
    EXPECT_FALSE(r->AvaibleMoveToRegion(nullptr));
}

TEST_F(Regions, HighlightKeepsTheRegionAndItsNeighboursAndDimsTheRest) {
    // Chosen so that the dimmed values are easy to tell: green 0.8 becomes 0.4 and red 0.2 becomes
    // 0.1.
    controller->playerColor = engine::Color(0.2f, 0.8f, 0.4f, 1);
    Region* a = Coloured(1, 0);
    Region* b = Coloured(2, 0);
    Region* far = Coloured(3, 0);
    Link(a, b);
    Frame();
    RegionController::E_HightlightRegions.Invoke(a);
    EXPECT_EQ(a->targetColor, a->baseColor);
    EXPECT_EQ(b->targetColor, b->baseColor);
    EXPECT_NEAR(far->targetColor.g, 0.4f, 1e-5f);  // half the brightness
    EXPECT_NEAR(far->targetColor.r, 0.1f, 1e-5f);

    // A highlight changes the target colour at once, but the image only approaches it frame by
    // frame. Hence the many frames and a looser tolerance than for the target itself.
    for (int i = 0; i < 400; ++i) Frame();  // the image eases toward the target
    EXPECT_NEAR(far->image->color.g, 0.4f, 1e-3f);
    // A null region ends the highlight and gives the dimmed regions their base colour as target
    // again.
    RegionController::E_HightlightRegions.Invoke(nullptr);
    EXPECT_EQ(far->targetColor, far->baseColor);
}

TEST_F(Regions, TheMissionsMapIsPlacedOnceOrNotAtAll) {
    // A grid of two by two gives four regions, each a corner with two neighbours, which is where
    // the 4 and the 2 below come from.
    MapTemplate tpl = MapTemplate::Generate(2, 2, 1);
    auto* list = Make<MapList>("MapList");
    list->maps = {tpl.Prefab()};
    Mission m;
    MissionListSO::Shared().mission = {m};
    MapConfigSO::Shared().mapConfig = {{0, {{1, 1, 700}}}};

    BalanceManager::UpdateConfigInvoke();
    // The repeated broadcast is the point of the test: placing the map again would leave eight
    // regions instead of four.
    BalanceManager::UpdateConfigInvoke();
    Frame();
    EXPECT_TRUE(controller->map);
    EXPECT_EQ(controller->regions.size(), 4u) << "placed once";
    EXPECT_EQ(controller->regions.front()->ownerId(), 1);
    EXPECT_EQ(controller->regions.front()->regionPopulation, 700);
    EXPECT_EQ(controller->regions.front()->neigborRegions.size(), 2u);
}

TEST_F(Regions, AMapIndexOutsideTheTemplatesPlacesNothing) {
    Make<MapList>("MapList")->maps = {MapTemplate::Generate(2, 2, 1).Prefab()};
    MissionListSO::Shared().mission = {Mission{}};
    // Index 5 with a single template in the list. The lookup must be refused with a log line, and
    // the region already standing in the scene takes the map's place.
    MapConfigSO::Shared().mapConfig = {{5, {}}};
    Region* inScene = MakeRegion(1, 0, 10);
    BalanceManager::UpdateConfigInvoke();
    Frame();
    EXPECT_FALSE(controller->map);
    EXPECT_EQ(controller->regions.size(), 1u);
    EXPECT_EQ(controller->regions.front().get(), inScene);
    EXPECT_TRUE(Logged("[RegionController] No map template at map index 5 (1 templates); the regions already in the scene are used"));
}

// The map index is the number in a map file's name, so a deleted or unreadable map leaves an
// empty place and every later map keeps its index.
TEST(MapFiles, AMissingMapLeavesAGapAndShiftsNothing) {
    // The number is read as decimal, so the leading zero of 06 does no harm. A name without a
    // number gives no index at all, which keeps it from being mistaken for map 0.
    EXPECT_EQ(MapTemplate::IndexOfFile("map_06_kingdom_of_ash.json"), 6);
    EXPECT_EQ(MapTemplate::IndexOfFile("map_12.json"), 12);
    EXPECT_EQ(MapTemplate::IndexOfFile("map__x.json"), std::nullopt);
    EXPECT_EQ(MapTemplate::IndexOfFile("green_vale.json"), std::nullopt);

    namespace fs = std::filesystem;
    const fs::path shipped = AssetsFolder();
    // Loaded from the shipped folder before the environment variable redirects the loader, to
    // serve as the reference. At least five maps are needed because the comparison reaches index
    // 4.
    const std::vector<MapTemplate> all = MapTemplate::LoadShipped();
    ASSERT_GE(all.size(), 5u);
    // The process id keeps test processes running at the same time out of each other's folder, and
    // clearing it first removes leftovers of an earlier run with the same id.
    const fs::path dir = fs::temp_directory_path() / ("realms_maps_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "maps");
    for (const auto& e : fs::directory_iterator(shipped / "maps")) {
        const std::string name = e.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        if (name.rfind("map_02_", 0) == 0) continue;  // deleted
        // The stream is a temporary, closed at the end of the statement, so the broken text is on
        // disk before the maps are loaded.
        if (name.rfind("map_03_", 0) == 0) std::ofstream(dir / "maps" / name) << "{ not json";
        else fs::copy(e.path(), dir / "maps" / name);
    }
    ::setenv("REALMS_ASSETS", dir.c_str(), 1);
    // The variable affects the whole process, so it is set for this one load and removed right
    // after. The folder is also deleted before the assertions, because a fatal one would skip the
    // cleanup.
    const std::vector<MapTemplate> gapped = MapTemplate::LoadShipped();
    ::unsetenv("REALMS_ASSETS");
    fs::remove_all(dir);

    // The size stays the same because the highest numbered map is still there. Places 2 and 3 hold
    // templates without regions, and map 4 is found at 4 instead of sliding down to 2.
    ASSERT_EQ(gapped.size(), all.size());
    EXPECT_TRUE(gapped[2].regions.empty());
    EXPECT_TRUE(gapped[3].regions.empty());
    for (size_t i : {size_t{0}, size_t{1}, size_t{4}}) EXPECT_EQ(gapped[i].name, all[i].name) << "map " << i;
}

}  // namespace
}  // namespace campaign_test
