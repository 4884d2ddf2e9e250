#include "sim/HeadlessMission.h"

#include <string>

#include "balance/BalanceManager.h"
#include "campaign/AiController.h"
#include "campaign/ArmiesManager.h"
#include "campaign/EventManager.h"
#include "campaign/MapList.h"
#include "campaign/MapTemplate.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/RegionController.h"
#include "campaign/UpdateController.h"
#include "campaign/WarsController.h"
#include "campaign/events/EventBindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progression/play/BoostManager.h"
#include "progression/cards/CardManager.h"
#include "progression/play/ChestManager.h"
#include "startup/SceneLoader.h"

namespace sim {

using namespace engine;

namespace {
template <class T>
T* Make(const std::string& name) {
    return GameObject::Create(name)->AddComponent<T>();
}

std::vector<Prefab> BareShippedMaps() {
    std::vector<Prefab> maps;
    for (const MapTemplate& t : MapTemplate::LoadShipped()) maps.push_back(t.Prefab());
    return maps;
}
}  // namespace

GameObject* EnsureHeadlessServices() {
    if (GameObject* existing = GameObject::Find("Services")) return existing;
    GameObject* go = GameObject::Create("Services");
    if (!SceneLoader::instance) go->AddComponent<SceneLoader>();
    if (!BalanceManager::instance) go->AddComponent<BalanceManager>();
    GameObject::DontDestroyOnLoad(go);
    return go;
}

void BuildHeadlessMission(Scene& /*scene*/) {
    EnsureHeadlessServices();
    // The core: the map templates, then the year cycle (it sets the stocks before the map is
    // placed), the region keeper and the battles.
    Make<MapList>("MapList")->maps = BareShippedMaps();
    Make<ProgressController>("ProgressController");
    Make<RegionController>("RegionController");
    Make<WarsController>("WarsController");

    Make<MissionController>("MissionController");
    // The event pool before the events, which join it as they wake.
    GameObject* events = GameObject::Create("EventManager");
    events->AddComponent<EventManager>();
    for (const EventBinding& binding : EventBindings()) binding.place(events);

    Make<AiController>("AiController_1");
    Make<AiController>("AiController_2");

    // The player's cards, chests and boosts, kept from start-up when there are any.
    if (!CardManager::instance) Make<CardManager>("CardManager");
    if (!ChestManager::instance) Make<ChestManager>("ChestManager");
    if (!BoostManager::instance) Make<BoostManager>("BoostManager");
    Make<ArmiesManager>("ArmiesManager");
    Make<UpdateController>("UpdateController");
}

void RegisterHeadlessMission() { SceneManager::Register("GameMap", BuildHeadlessMission); }

}  // namespace sim
