// "GameMap": a mission being played. The campaign's components on their named objects, the map
// placed by the region keeper from the shipped templates, and the campaign screen over it (its
// parts are built in scenes/campaign/).

#include <string>

#include "campaign/AiController.h"
#include "campaign/ArmiesManager.h"
#include "campaign/EventManager.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/RegionController.h"
#include "campaign/UpdateController.h"
#include "campaign/WarsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "progression/BoostManager.h"
#include "progression/CardManager.h"
#include "progression/ChestManager.h"
#include "scenes/ArmyTokenPrefab.h"
#include "scenes/EventBindings.h"
#include "scenes/MapPrefab.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesPrefab.h"
#include "scenes/SoundPrefab.h"
#include "scenes/campaign/Art.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/kit/Theme.h"
#include "ui/MapList.h"
#include "ui/SettingController.h"
#include "ui/UpdateUiInfo.h"

namespace scenes {

using namespace engine;

namespace {
template <class T>
T* Make(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}
}  // namespace

void BuildGameMap(Scene& /*scene*/) {
    EnsureServices();
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    PlaceSound();

    GameObject* mapArea = campaign::MapArea();
    Make<MapList>("MapList")->maps = ShippedMapPrefabs();

    // The settings' controller, before the year cycle that reads the year-result switch.
    if (!SettingController::controller) Make<SettingController>("SettingController");

    // Creation order is subscription order: the year cycle sets the stocks before the map is
    // placed, and the move mode ends before the rivals act.
    Make<ProgressController>("ProgressController");
    auto* regions = Make<RegionController>("RegionController");
    regions->content = mapArea;
    regions->playerColor = PlayerColor();
    regions->Ai_Color = RivalColors();
    // The maps give their unclaimed land to owner 3, who has no controller: it takes the
    // neutral colour rather than the see-through fallback.
    regions->Ai_Color.push_back(kit::Theme::neutral);
    regions->armyMarker = ArmyTokenPrefab;
    Make<WarsController>("WarsController");
    Make<MissionController>("MissionController");

    // The event pool before the events, which join it as they wake.
    GameObject* events = GameObject::Create("EventManager");
    campaign::EventPictures(*events->AddComponent<EventManager>());
    for (const EventBinding& binding : EventBindings()) binding.place(events);

    Make<AiController>("AiController_1");
    Make<AiController>("AiController_2");

    // One card service per scene; a kept one from start-up serves this scene too.
    CardManager* cards = CardManager::instance ? CardManager::instance : Make<CardManager>("CardManager");
    campaign::ArmyPictures(*cards);
    // The chests: a first win of the frontier mission may give one (E_MissionSuccess), decided
    // before the level result shows it.
    if (!ChestManager::instance) Make<ChestManager>("ChestManager");
    // The boosts picked on the briefing act on this mission (E_BoostActivation).
    if (!BoostManager::instance) Make<BoostManager>("BoostManager");
    Make<ArmiesManager>("ArmiesManager");
    Make<UpdateController>("UpdateController")->gameObject()->AddComponent<UpdateUiInfo>();

    // The screen, the HUD last: its buttons open the panels built before it.
    campaign::Layers layers;
    campaign::RegionPanels(layers);
    campaign::UpgradePanels(layers);
    campaign::PausePanel(layers);
    campaign::Popups();
    campaign::Hud(layers);
    campaign::Results();
}

}  // namespace scenes
