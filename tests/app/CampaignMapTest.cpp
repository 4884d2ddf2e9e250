// The campaign map as a player reads it: every shipped map fits the room between the bars at
// the three screen shapes, with no name leaving the frame and no token over another token or
// over a name, even with every slot of every region taken; the wheel, a pinch and a drag move
// the regions; the borders are drawn for what they mean; the owners' colours stay apart for
// every kind of colour vision.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ui/campaign_screen/ShowRegionHint.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/Army.h"
#include "campaign/MapTemplate.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ZoomView.h"
#include "scenes/campaign/Metrics.h"
#include "scenes/MapGround.h"
#include "scenes/MapLines.h"
#include "scenes/MapPrefab.h"
#include "scenes/kit/Theme.h"
#include "startup/SceneLoader.h"
#include "tests/app/ScriptedTest.h"
#include "tools/ColourVision.h"
#include "campaign/MapList.h"

namespace {

using namespace engine;
using test::Inside;
using test::Overlap;

using Shape = std::pair<int, int>;

class CampaignMap : public test::ScriptedTest<::testing::TestWithParam<Shape>> {
protected:
    CampaignMap() : ScriptedTest({GetParam().first, GetParam().second, 7}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Launch());
        ActiveMissionData::levelId = 0;
        SceneLoader::instance->LoadScene("GameMap");
        ASSERT_EQ(Step("wait-scene GameMap\nframes 3"), "");
    }
    void TearDown() override { End(); }

    static ui::ZoomView* View() { return GameObject::Find("MapFrame")->GetComponent<ui::ZoomView>(); }
    static Rect FrameRect() { return test::RectOf(GameObject::Find("MapFrame")); }

    // Places map `index` in place of the mission's and fills every slot of every region.
    void PlaceFilled(size_t index) {
        RegionController* regions = RegionController::controller;
        if (regions->map) GameObject::DestroyImmediate(regions->map.get());
        regions->regions.clear();
        GameObject* placed = engine::Instantiate(GameObject::Find("MapList")->GetComponent<MapList>()->maps[index],
                                                 regions->content.get());
        regions->map = placed;
        ASSERT_EQ(Step("frames 2"), "");
        for (Region* r : placed->GetComponentsInChildren<Region>())
            for (int k = 0; k < 3; ++k) regions->CreateArmy(100 + k, r, 1 + k % 2, nullptr);
        ASSERT_EQ(Step("frames 2"), "");
    }

    // The drawn tokens (a stack's hidden members are not) and the name plaques of the map.
    static std::vector<Rect> Tokens(GameObject* map) {
        std::vector<Rect> out;
        for (Army* a : map->GetComponentsInChildren<Army>())
            if (GameObject* body = a->gameObject()->FindChild("Body"); body && body->activeInHierarchy())
                out.push_back(test::RectOf(a->gameObject()));
        return out;
    }
    // Whether the middle of a rect on the screen lies on the region's land.
    static bool Holds(Region* r, const Rect& at) {
        const auto* rt = ui::RectTransform::Of(r->gameObject());
        std::vector<Vec2> polygon;
        for (const Vec2& p : r->gameObject()->GetComponent<ui::Image>()->polygon) polygon.push_back(rt->LocalToWorld(p));
        return ui::Image::PolygonContains(polygon, {at.x + at.width / 2, at.y + at.height / 2});
    }
    static std::vector<std::pair<std::string, Rect>> Names(GameObject* map) {
        std::vector<std::pair<std::string, Rect>> out;
        for (Region* r : map->GetComponentsInChildren<Region>())
            out.push_back({r->regionName, test::RectOf(r->gameObject()->FindChild("Name"))});
        return out;
    }
};

TEST_P(CampaignMap, EveryShippedMapFitsTheRoomAndNoNameOrTokenCollides) {
    const Rect frame = FrameRect();
    const Rect top = test::RectOf(GameObject::Find("TopBar"));
    const Rect bottom = test::RectOf(GameObject::Find("BottomBar"));
    const Rect screen = ui::Canvas::RootOf(GameObject::Find("MapFrame"))->CanvasRect();
    // The painted frame fills the room: no bare band wider than 48 rp at any side.
    EXPECT_LE(frame.x, 48);
    EXPECT_LE(screen.width - (frame.x + frame.width), 48);
    EXPECT_LE(frame.y - (top.y + top.height), 48);
    EXPECT_LE(bottom.y - (frame.y + frame.height), 48);

    const size_t maps = GameObject::Find("MapList")->GetComponent<MapList>()->maps.size();
    const std::vector<MapTemplate> templates = MapTemplate::LoadShipped();
    ASSERT_GE(maps, 8u);
    ASSERT_EQ(templates.size(), maps);
    for (size_t m = 0; m < maps; ++m) {
        ASSERT_NO_FATAL_FAILURE(PlaceFilled(m));
        GameObject* map = RegionController::controller->map.get();
        SCOPED_TRACE("map " + map->name);
        // Every river of the map is drawn.
        size_t rivers = 0;
        for (GameObject* line : map->FindChild("Borders")->children()) rivers += line->name == "River";
        EXPECT_EQ(rivers, templates[m].rivers.size());
        EXPECT_TRUE(Inside(test::RectOf(GameObject::Find("Map")), frame)) << "the map opens whole";
        for (Region* r : map->GetComponentsInChildren<Region>()) {
            const auto* image = r->gameObject()->GetComponent<ui::Image>();
            const auto* rt = ui::RectTransform::Of(r->gameObject());
            for (const Vec2& p : image->polygon) {
                const Vec2 at = rt->LocalToWorld(p);
                EXPECT_TRUE(frame.Contains(at) || Inside({at.x, at.y, 0, 0}, frame)) << r->regionName << " leaves the frame";
            }
        }
        const std::vector<Rect> tokens = Tokens(map);
        const auto names = Names(map);
        EXPECT_GE(tokens.size(), names.size()) << "every region shows its armies";
        for (size_t i = 0; i < tokens.size(); ++i)
            for (size_t j = i + 1; j < tokens.size(); ++j) EXPECT_FALSE(Overlap(tokens[i], tokens[j])) << "tokens " << i << ", " << j;
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_TRUE(Inside(names[i].second, frame)) << names[i].first << " leaves the frame";
            for (const Rect& t : tokens) EXPECT_FALSE(Overlap(names[i].second, t)) << names[i].first << " lies under a token";
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(Overlap(names[i].second, names[j].second)) << names[i].first << " over " << names[j].first;
        }
        // The land's glyphs and the capitals' castles lie under no name, banner or token, and
        // every region has its castle's place, should it be a realm's capital.
        size_t glyphs = 0;
        std::map<std::string, size_t> castles;
        for (GameObject* g : map->FindChild("Glyphs")->children()) {
            const Rect at = test::RectOf(g);
            ++glyphs;
            for (const auto& [name, plaque] : names) EXPECT_FALSE(Overlap(at, plaque)) << g->name << " under " << name;
            for (const Rect& t : tokens) EXPECT_FALSE(Overlap(at, t)) << g->name << " under a token";
            if (g->name == "Capital")
                for (Region* r : map->GetComponentsInChildren<Region>()) castles[r->regionName] += Holds(r, at);
        }
        for (Region* r : map->GetComponentsInChildren<Region>())
            EXPECT_EQ(castles[r->regionName], 1u) << r->regionName << " has a place for its castle";
        EXPECT_GE(glyphs, names.size() / 2) << "most regions show their land";
    }
}

TEST_P(CampaignMap, EachRealmsCapitalIsMarkedOnItsMostPopulousRegionAndStaysWhenTaken) {
    GameObject* map = RegionController::controller->map.get();
    ASSERT_NE(map, nullptr);
    const auto shown = [&] {
        std::vector<Rect> out;
        for (GameObject* g : map->FindChild("Glyphs")->children())
            if (g->name == "Capital" && g->activeSelf()) out.push_back(test::RectOf(g));
        return out;
    };
    std::map<int32_t, Region*> seat;
    for (Region* r : map->GetComponentsInChildren<Region>()) {
        if (r->ownerId() < 0 || r->ownerId() > 2) continue;
        Region*& best = seat[r->ownerId()];
        if (!best || r->regionPopulation > best->regionPopulation ||
            (r->regionPopulation == best->regionPopulation && r->regionId < best->regionId))
            best = r;
    }
    const std::vector<Rect> castles = shown();
    ASSERT_EQ(castles.size(), seat.size()) << "one castle for each realm";
    for (const auto& [owner, region] : seat) {
        size_t on = 0;
        for (const Rect& c : castles) on += Holds(region, c);
        EXPECT_EQ(on, 1u) << region->regionName << " is owner " << owner << "'s capital";
    }
    // A capital taken stays where it was founded.
    Region* taken = seat.begin()->second;
    taken->ownerId(taken->ownerId() == 0 ? 1 : 0);
    ASSERT_EQ(Step("frames 2"), "");
    EXPECT_EQ(shown(), castles);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CampaignMap, ::testing::Values(Shape{540, 960}, Shape{1080, 2340}, Shape{1536, 2048}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

class MapGestures : public CampaignMap {};

TEST_P(MapGestures, TheWheelAPinchAndADragMoveTheRegionsAndStopAtTheMapsEdges) {
    Region* region = RegionController::controller->regions[0].get();
    auto rectOf = [&] { return test::RectOf(region->gameObject()->FindChild("Name")); };
    const Rect fitted = rectOf();
    const Rect frame = FrameRect();
    const Vec2 centre{frame.x + frame.width / 2, frame.y + frame.height / 2};

    // A drag at the fitted size moves nothing.
    ui::EventSystem::Drag(centre, centre + Vec2{200, 0});
    EXPECT_EQ(rectOf(), fitted);
    // The press opened the hint of the region under it; a pan starts on open map.
    if (ShowRegionHint::instance) ShowRegionHint::instance->HideRegionHints();

    // The wheel zooms about the pointer: the map point under it stays put.
    auto* content = ui::RectTransform::Of(GameObject::Find("Map"));
    const Vec2 under = content->WorldToLocal(centre);
    game.Frame([&] { ui::Input::MouseWheel({0, 3}, ui::EventSystem::CanvasToScreen(centre)); });
    ASSERT_EQ(Step("seconds 0.3"), "");
    EXPECT_NEAR(View()->zoom(), 1.953f, 0.01f);
    EXPECT_GT(rectOf().width, fitted.width * 1.9f);
    const Vec2 still = content->LocalToWorld(under);
    EXPECT_NEAR(still.x, centre.x, 1);
    EXPECT_NEAR(still.y, centre.y, 1);

    // A drag pans, and stops where the map's edge meets the frame's.
    const Rect zoomed = rectOf();
    ui::EventSystem::Drag(centre, centre + Vec2{-120, 0});
    EXPECT_NEAR(rectOf().x, zoomed.x - 120, 1);
    ui::EventSystem::Drag(centre, centre + Vec2{5000, 5000}, 4);
    const Rect map = content->WorldRect();
    EXPECT_NEAR(map.x, frame.x, 0.5f);
    EXPECT_NEAR(map.y, frame.y, 0.5f);

    // Two fingers pinch back out to the fitted map, and no further.
    const Vec2 a = ui::EventSystem::CanvasToScreen(centre - Vec2{200, 0}), b = ui::EventSystem::CanvasToScreen(centre + Vec2{200, 0});
    game.Frame([&] {
        ui::Input::TouchDown(0, a);
        ui::Input::TouchDown(1, b);
    });
    for (int i = 1; i <= 4; ++i)
        game.Frame([&] {
            ui::Input::TouchMove(0, a + Vec2{40.0f * i, 0});
            ui::Input::TouchMove(1, b - Vec2{40.0f * i, 0});
        });
    game.Frame([&] {
        ui::Input::TouchUp(0, a + Vec2{160, 0});
        ui::Input::TouchUp(1, b - Vec2{160, 0});
    });
    ASSERT_EQ(Step("frames 2"), "");
    EXPECT_FLOAT_EQ(View()->zoom(), 1);
    EXPECT_EQ(rectOf(), fitted);

    // Spread apart they zoom in, up to three times the fitted size.
    game.Frame([&] {
        ui::Input::TouchDown(0, a);
        ui::Input::TouchDown(1, b);
    });
    for (int i = 1; i <= 6; ++i)
        game.Frame([&] {
            ui::Input::TouchMove(0, a - Vec2{100.0f * i, 0});
            ui::Input::TouchMove(1, b + Vec2{100.0f * i, 0});
        });
    game.Frame([&] {
        ui::Input::TouchUp(0, a - Vec2{600, 0});
        ui::Input::TouchUp(1, b + Vec2{600, 0});
    });
    ASSERT_EQ(Step("frames 2"), "");
    EXPECT_FLOAT_EQ(View()->zoom(), 3);
    EXPECT_NE(rectOf(), fitted);
}

TEST_P(MapGestures, AFingerThatSlidesALittleStillTapsItsRegion) {
    Region* region = RegionController::controller->regions[0].get();
    // The region's centre, inside its outline.
    const Vec2 at = ui::EventSystem::CanvasToScreen(ui::RectTransform::Of(region->gameObject())->LocalToWorld({0, 0}));
    game.Frame([&] { ui::Input::TouchDown(0, at); });
    game.Frame([&] { ui::Input::TouchMove(0, at + Vec2{30, 0}); });
    game.Frame([&] { ui::Input::TouchUp(0, at + Vec2{30, 0}); });
    EXPECT_EQ(Step("frames 2\nexpect-active Panel_RegionAction on"), "");
}

TEST_P(MapGestures, TheOpenHintFollowsItsRegionAsTheMapZooms) {
    Region* region = RegionController::controller->regions[0].get();
    ASSERT_EQ(Step("tap " + region->gameObject()->name + "\nseconds 0.2\nexpect-active Panel_RegionAction on"), "");
    const auto panel = [] { return test::RectOf(GameObject::Find("Panel_RegionAction")); };
    const auto point = [&] { return ui::RectTransform::Of(region->gameObject())->LocalToWorld({0, 0}); };
    const Rect before = panel();
    const Vec2 at = point();
    const Rect frame = FrameRect();
    game.Frame([&] { ui::Input::MouseWheel({0, 2}, ui::EventSystem::CanvasToScreen({frame.x + 40, frame.y + 40})); });
    ASSERT_EQ(Step("seconds 0.3\nexpect-active Panel_RegionAction on"), "");
    const Vec2 moved = point() - at;
    ASSERT_GT(std::abs(moved.x) + std::abs(moved.y), 20) << "the region moved";
    // The panel keeps its place against the region, unless the screen's edge holds it.
    const Rect after = panel();
    EXPECT_TRUE(after.x != before.x || after.y != before.y);
}

// The scene's main camera films the map through its frame: its view is what the zoom shows,
// the map's canvas and layers are its world, stacked in their order, and each scene load binds
// the map's canvas to it again.
TEST_P(MapGestures, TheMainCameraFilmsTheMapAndItsLayersStackInOrder) {
    ui::Camera* camera = ui::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject(), GameObject::Find("MapFrame"));
    Region* region = RegionController::controller->regions[0].get();
    RegionController::controller->CreateArmy(100, region, 1, nullptr);
    ASSERT_EQ(Step("frames 2"), "");
    GameObject* token = nullptr;
    for (Army* a : GameObject::Find("Map")->GetComponentsInChildren<Army>()) token = a->gameObject();
    ASSERT_NE(token, nullptr);
    struct Layer {
        GameObject* go;
        int order;
    };
    for (const Layer& layer : {Layer{GameObject::Find("Canvas_Map"), 0}, Layer{GameObject::Find("Borders"), 1},
                               Layer{token, 2}, Layer{region->gameObject()->FindChild("Name"), 3}}) {
        ASSERT_NE(layer.go, nullptr);
        const auto* canvas = layer.go->GetComponent<ui::Canvas>();
        ASSERT_NE(canvas, nullptr) << layer.go->name;
        EXPECT_EQ(canvas->renderMode, ui::Canvas::RenderMode::CameraSpace) << layer.go->name;
        EXPECT_EQ(canvas->worldCamera.get(), camera) << layer.go->name;
        EXPECT_TRUE(canvas->overrideSorting && canvas->IsWorld()) << layer.go->name;
        EXPECT_EQ(canvas->sortingOrder, layer.order) << layer.go->name;
    }

    // Fitted, the camera sees the whole map; the wheel's zoom narrows its view about the pointer.
    const Rect whole = camera->ViewRect();
    EXPECT_NEAR(whole.x, 0, 1);
    EXPECT_NEAR(whole.y, 0, 1);
    EXPECT_NEAR(whole.width, scenes::campaign::metrics::kMapWidth, 1);
    EXPECT_NEAR(whole.height, scenes::campaign::metrics::kMapHeight, 1);
    const Rect frame = FrameRect();
    const Vec2 centre{frame.x + frame.width / 2, frame.y + frame.height / 2};
    const Vec2 under = camera->CanvasToWorld(centre);
    game.Frame([&] { ui::Input::MouseWheel({0, 3}, ui::EventSystem::CanvasToScreen(centre)); });
    ASSERT_EQ(Step("seconds 0.3"), "");
    const Rect zoomed = camera->ViewRect();
    EXPECT_LT(zoomed.width * zoomed.height, whole.width * whole.height / 2);
    EXPECT_TRUE(zoomed.Contains(under));
    const Vec2 back = camera->WorldToCanvas(under);
    EXPECT_NEAR(back.x, centre.x, 1);
    EXPECT_NEAR(back.y, centre.y, 1);

    // Show brings a corner of the map into the frame, as large as the zoom allows.
    const Rect corner{0, 0, whole.width / 4, whole.height / 4};
    ASSERT_TRUE(camera->Show(corner));
    ASSERT_EQ(Step("frames 2"), "");
    const Rect shown = camera->ViewRect();
    EXPECT_LE(shown.x, corner.x + 1);
    EXPECT_LE(shown.y, corner.y + 1);
    EXPECT_GE(shown.x + shown.width, corner.width - 1);
    EXPECT_GE(shown.y + shown.height, corner.height - 1);
    EXPECT_FLOAT_EQ(View()->zoom(), View()->maxZoom);

    auto* map = GameObject::Find("Canvas_Map")->GetComponent<ui::Canvas>();
    map->worldCamera = nullptr;
    SceneLoader::E_LoadScene.Invoke();
    EXPECT_EQ(map->worldCamera.get(), camera);
}

INSTANTIATE_TEST_SUITE_P(Phone, MapGestures, ::testing::Values(Shape{1080, 2340}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

// Borders on a map of two regions side by side.
struct BorderCase {
    const char* name;
    bool linked;
    bool river;
    size_t ridges, fords;
    int closed;
};

class MapBorders : public ::testing::TestWithParam<BorderCase> {};

TEST_P(MapBorders, AClosedBorderIsDrawnAndALinkOverARiverHasAFord) {
    const BorderCase& c = GetParam();
    MapTemplate map = MapTemplate::Generate(2, 1, 5);
    if (!c.linked) map.regions[0].neighbours.clear(), map.regions[1].neighbours.clear();
    if (c.river) {
        // The river runs down the shared border: the second region's left side.
        std::vector<MapPoint> line;
        const auto& p = map.regions[1].polygon;
        line = {p[0], p[7], p[6]};
        map.rivers.push_back(line);
    }
    const scenes::MapBorders b = scenes::FindBorders(map);
    EXPECT_EQ(b.ridges.size(), c.ridges);
    EXPECT_EQ(b.fords.size(), c.fords);
    EXPECT_EQ(b.closedBorders, c.closed);
    EXPECT_EQ(b.coast.size(), 1u) << "the land's outline is one shore";
}

INSTANTIATE_TEST_SUITE_P(Cases, MapBorders,
                         ::testing::Values(BorderCase{"Open", true, false, 0, 0, 0}, BorderCase{"Ridge", false, false, 1, 0, 1},
                                           BorderCase{"River", false, true, 0, 0, 1}, BorderCase{"Ford", true, true, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapPalette, OwnersStayApartForEveryKindOfColourVisionAndNamesReadOnAll) {
    const std::vector<Color> palette = scenes::OwnerPalette();
    ASSERT_EQ(palette.size(), 4u);
    for (const tools::ColourClash& c : tools::PaletteClashes(palette, 30))
        ADD_FAILURE() << "owners " << c.first << " and " << c.second << " are " << c.deltaE << " apart with "
                      << tools::VisionName(c.vision);
    // A name sits on its opaque plaque whatever the owner's colour beneath it.
    EXPECT_EQ(scenes::kPlaqueColour.a, 1);
    EXPECT_GE(tools::ContrastRatio(scenes::kit::Theme::ink, scenes::kPlaqueColour), 4.5f);
}

}  // namespace
