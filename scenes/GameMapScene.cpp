// "GameMap": a mission being played. The campaign's components on their named objects, the map
// placed by the region keeper from the shipped templates, and the campaign screen over it (its
// parts are built in scenes/campaign/).

#include <string>

#include "campaign/AiController.h"
#include "campaign/ArmiesManager.h"
#include "campaign/EventManager.h"
#include "campaign/events/EventBindings.h"
#include "campaign/MissionController.h"
#include "campaign/MissionKeeper.h"
#include "campaign/UpdateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progression/play/BoostManager.h"
#include "progression/play/ChestManager.h"
#include "scenes/CampaignCore.h"
#include "scenes/Scenes.h"
#include "scenes/campaign/Art.h"
#include "ui/campaign_screen/UpdateUiInfo.h"

namespace scenes {

using namespace engine;

namespace {
template <class T>
T* Make(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}
}  // namespace

void BuildGameMap(Scene& /*scene*/) {
    // Creation order is subscription order: the year cycle sets the stocks before the map is
    // placed, and the move mode ends before the rivals act.
    BuildCampaignCore();
    Make<MissionController>("MissionController");

    // The event pool before the events, which join it as they wake.
    GameObject* events = GameObject::Create("EventManager");
    campaign::EventPictures(*events->AddComponent<EventManager>());
    for (const ::EventBinding& binding : ::EventBindings()) binding.place(events);

    Make<AiController>("AiController_1");
    Make<AiController>("AiController_2");

    PlaceCardService();
    // The chests: a first win of the frontier mission may give one (E_MissionSuccess), decided
    // before the level result shows it.
    if (!ChestManager::instance) Make<ChestManager>("ChestManager");
    // The boosts picked on the briefing act on this mission (E_BoostActivation).
    if (!BoostManager::instance) Make<BoostManager>("BoostManager");
    Make<ArmiesManager>("ArmiesManager");
    Make<UpdateController>("UpdateController")->gameObject()->AddComponent<UpdateUiInfo>();

    BuildCampaignScreen();
    // Saves the mission as it goes, and puts a continued one back once its map is in place.
    Make<KeepMission>("MissionKeeper");
}

}  // namespace scenes
