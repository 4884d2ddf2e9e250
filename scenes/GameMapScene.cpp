// "GameMap": a mission being played. The campaign's components on their named objects, the
// map placed by the region keeper from the shipped templates, and a short top bar with the
// year, the four stocks and the end-of-year button. The full campaign screen (hints, army
// list, upgrade pages, results) comes later; its hidden upgrade pages and purchase canvas are
// already here, since the campaign and the simulated player tap through them.

#include <string>

#include "balance/BalanceManager.h"
#include "campaign/AiController.h"
#include "campaign/ArmiesManager.h"
#include "campaign/EventManager.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/RegionAction.h"
#include "campaign/RegionBuyBtn.h"
#include "campaign/RegionController.h"
#include "campaign/UpdateController.h"
#include "campaign/UpdateSelectCanvas.h"
#include "campaign/WarsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/BoostManager.h"
#include "progression/CardManager.h"
#include "progression/ChestManager.h"
#include "scenes/ArmyTokenPrefab.h"
#include "scenes/Art.h"
#include "scenes/Build.h"
#include "scenes/EventBindings.h"
#include "scenes/MapPrefab.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesPrefab.h"
#include "scenes/SoundPrefab.h"
#include "ui/MapList.h"
#include "ui/UpdateResourceUI.h"
#include "ui/UpdateUiInfo.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kBarHeight = 150;
constexpr float kMapWidth = 1080, kMapHeight = 1320;

Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

template <class T>
T* Make(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// Keeps the top bar's counters on the mission's year and stocks.
class CampaignTopBar : public Component {
public:
    Ref<Text> year, gold, wood, iron, food;

    void LateUpdate() override {
        const Mission* mission = BalanceManager::GetMissionConfig();
        Set(year, "Year " + std::to_string(GameData::currenYear()) +
                      (mission ? "/" + std::to_string(mission->yearsLimit) : std::string()));
        Set(gold, "Gold\n" + std::to_string(GameData::Gold()));
        Set(wood, "Wood\n" + std::to_string(GameData::Wood()));
        Set(iron, "Iron\n" + std::to_string(GameData::Iron()));
        Set(food, "Food\n" + std::to_string(GameData::Food()));
    }

private:
    static void Set(const Ref<Text>& t, const std::string& s) {
        if (t && t->text != s) t->text = s;
    }
};

// The map's canvas: a sea backdrop and the area the region keeper places the map in.
GameObject* MapArea() {
    GameObject* canvasObject = build::Canvas("Canvas_Map");
    canvasObject->GetComponent<Canvas>()->worldSpace = true;
    Image* sea = build::FullImage(canvasObject, "Sea", Color::White());
    sea->sprite = art::VerticalGradient("GameMapSea", {{0, Rgb(38, 84, 120)}, {1, Rgb(24, 56, 92)}}, 256);

    // A parchment land under the regions, so neutral regions read as open country. It is a
    // sibling drawn before the map area: the placed map goes first among the area's children.
    Image* land = build::CenteredImage(canvasObject, "Land", {0.5f, 0.5f}, {0, kBarHeight / 2},
                                       {kMapWidth, kMapHeight}, Rgb(226, 210, 170));
    land->cornerRadius = 24;
    GameObject* area = GameObject::Create("Map", canvasObject);
    auto* rt = RectTransform::Ensure(area);
    rt->Place({0.5f, 0.5f}, {0, kBarHeight / 2}, {kMapWidth, kMapHeight});
    rt->pivot = {0.5f, 0.5f};
    return area;
}

Text* Counter(GameObject* bar, const std::string& name, float x, float width) {
    Text* t = build::Label(bar, name, "", 32, {0, 0}, {x, 22}, {width, kBarHeight - 44}, Rgb(246, 236, 210));
    t->bold = true;
    return t;
}

void TopBar() {
    GameObject* canvas = build::Canvas("Canvas_TopBar", 10);
    build::PlacedImage(canvas, "Bar", {0, 0}, {0, 0}, {1080, kBarHeight}, Rgb(44, 34, 52, 0.96f))
        ->gameObject()
        ->AddComponent<CampaignTopBar>();
    GameObject* bar = canvas->FindChild("Bar");
    auto* counters = bar->GetComponent<CampaignTopBar>();
    counters->year = Counter(bar, "Text_Year", 16, 190);
    counters->gold = Counter(bar, "Text_Gold", 206, 150);
    counters->wood = Counter(bar, "Text_Wood", 356, 150);
    counters->iron = Counter(bar, "Text_Iron", 506, 150);
    counters->food = Counter(bar, "Text_Food", 656, 150);

    Image* face = build::PlacedImage(bar, "EndYearButton", {0, 0}, {826, 26}, {234, kBarHeight - 52}, Rgb(214, 170, 84));
    face->cornerRadius = 18;
    face->raycastTarget = true;
    auto* button = face->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([] {
        if (ProgressController::controller) ProgressController::controller->EndYear();
    });
    build::Label(face->gameObject(), "Text", "End year", 36, {0, 0}, {0, 0}, {234, kBarHeight - 52}, Rgb(44, 30, 20))
        ->bold = true;
}

// The purchase canvas of a rival's region: the share of the gold stock to offer, and the
// button that makes the offer. It hides itself at start; the region hint will open it.
void RegionPurchase() {
    GameObject* canvas = build::Canvas("Canvas_RegionAction", 20);
    auto* action = canvas->AddComponent<RegionAction>();
    build::PlacedImage(canvas, "Panel", {0, 1}, {40, -300}, {1000, 260}, Rgb(44, 34, 52, 0.96f));
    GameObject* sliderObject = GameObject::Create("Slider", canvas);
    RectTransform::Ensure(sliderObject)->Place({0, 1}, {80, -260}, {920, 60});
    build::FullImage(sliderObject, "Track", Rgb(120, 100, 80));
    auto* slider = sliderObject->AddComponent<Slider>();
    action->slider = slider;
    action->text_gold = build::Label(canvas, "Text_Gold", "Gold: 0", 36, {0, 1}, {80, -180}, {500, 60},
                                     Rgb(246, 236, 210), TextAnchor::MiddleLeft);
    slider->onValueChanged.AddListener([ref = Ref<RegionAction>(action)](float) {
        if (ref) ref->UpdateGold();
    });
    Image* buy = build::PlacedImage(canvas, "BuyButton", {0, 1}, {700, -190}, {280, 90}, Rgb(214, 170, 84));
    buy->raycastTarget = true;
    auto* buyer = buy->gameObject()->AddComponent<RegionBuyBtn>();
    buy->gameObject()->AddComponent<Button>()->onClick.AddListener([ref = Ref<RegionBuyBtn>(buyer)] {
        if (ref) ref->BuyAction();
    });
    build::Label(buy->gameObject(), "Text", "Buy", 36, {0, 0}, {0, 0}, {280, 90}, Rgb(44, 30, 20));
}

// The production upgrade screen: its pages stay hidden until the campaign screen opens them;
// the buttons are built from the upgrade balance when it starts.
void Upgrades() {
    GameObject* canvas = build::Canvas("Canvas_Upgrades", 15);
    auto* screen = canvas->AddComponent<UpdateSelectCanvas>();
    screen->resetLoad = false;
    auto page = [&](const std::string& name) {
        GameObject* go = build::Panel(canvas, name, 40, 200, 40, 200);
        go->SetActive(false);
        return go;
    };
    screen->canvas_Select = page("Canvas_Select");
    screen->canvas_Gold = page("Canvas_Gold");
    screen->canvas_Wood = page("Canvas_Wood");
    screen->canvas_Iron = page("Canvas_Iron");
    screen->canvas_Food = page("Canvas_Food");
    screen->button_back = page("Button_Back");
    screen->goldContent = build::Panel(screen->canvas_Gold.get(), "GoldContent");
    screen->woodContent = build::Panel(screen->canvas_Wood.get(), "WoodContent");
    screen->ironContent = build::Panel(screen->canvas_Iron.get(), "IronContent");
    screen->foodContent = build::Panel(screen->canvas_Food.get(), "FoodContent");
}

}  // namespace

void BuildGameMap(Scene& /*scene*/) {
    EnsureServices();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Make<UpdateResourceUI>("Main Camera");
    PlaceSound();

    GameObject* mapArea = MapArea();
    Make<MapList>("MapList")->maps = ShippedMapPrefabs();

    // Creation order is subscription order: the year cycle sets the stocks before the map is
    // placed, and the move mode ends before the rivals act.
    Make<ProgressController>("ProgressController");
    auto* regions = Make<RegionController>("RegionController");
    regions->content = mapArea;
    regions->playerColor = PlayerColor();
    regions->Ai_Color = RivalColors();
    regions->armyMarker = ArmyTokenPrefab;
    Make<WarsController>("WarsController");
    Make<MissionController>("MissionController");

    // The event pool before the events, which join it as they wake.
    GameObject* events = GameObject::Create("EventManager");
    events->AddComponent<EventManager>();
    for (const EventBinding& binding : EventBindings()) binding.place(events);

    Make<AiController>("AiController_1");
    Make<AiController>("AiController_2");

    // One card service per scene; a kept one from start-up serves this scene too.
    if (!CardManager::instance) Make<CardManager>("CardManager");
    // The chests: a first win of the frontier mission may give one (E_MissionSuccess).
    if (!ChestManager::instance) Make<ChestManager>("ChestManager");
    // The boosts picked on the briefing act on this mission (E_BoostActivation).
    if (!BoostManager::instance) Make<BoostManager>("BoostManager");
    Make<ArmiesManager>("ArmiesManager");
    Make<UpdateController>("UpdateController")->gameObject()->AddComponent<UpdateUiInfo>();

    TopBar();
    RegionPurchase();
    Upgrades();
}

}  // namespace scenes
