#include "scenes/CampaignCore.h"

#include <string>

#include "campaign/ProgressController.h"
#include "campaign/RegionController.h"
#include "campaign/WarsController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "progression/cards/CardManager.h"
#include "scenes/ArmyTokenPrefab.h"
#include "scenes/MapGround.h"
#include "scenes/MapPrefab.h"
#include "scenes/ToastPrefab.h"
#include "scenes/ServicesPrefab.h"
#include "scenes/SoundPrefab.h"
#include "scenes/campaign/Art.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/campaign/Metrics.h"
#include "scenes/kit/Theme.h"
#include "campaign/MapList.h"
#include "ui/campaign_screen/CampaignScreenView.h"
#include "ui/SettingController.h"

namespace scenes {

using namespace engine;

namespace {
template <class T>
T* Make(const std::string& name) {
    return GameObject::Create(name)->AddComponent<T>();
}
}  // namespace

ProgressController* BuildCampaignCore() {
    EnsureServices();
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    PlaceSound();

    GameObject* mapArea = campaign::MapArea();
    Make<MapList>("MapList")->maps = ShippedMapPrefabs();

    // The settings' controller, before the year cycle that reads the year-result switch.
    if (!SettingController::controller) Make<SettingController>("SettingController");

    // The year cycle sets the stocks before the map is placed.
    auto* progress = Make<ProgressController>("ProgressController");
    auto* regions = Make<RegionController>("RegionController");
    regions->content = mapArea;
    // The owners' colours are tints over the map's painted land.
    regions->playerColor = Tint(PlayerColor());
    for (const Color& c : RivalColors()) regions->Ai_Color.push_back(Tint(c));
    // The maps give their unclaimed land to owner 3, who has no controller: it takes the
    // neutral colour rather than the fallback.
    regions->Ai_Color.push_back(Tint(kit::Theme::neutral));
    regions->armyMarker = ArmyTokenPrefab;
    Make<WarsController>("WarsController");
    return progress;
}

CardManager* PlaceCardService() {
    // One card service per scene; a kept one from start-up serves this scene too.
    CardManager* cards = CardManager::instance ? CardManager::instance : Make<CardManager>("CardManager");
    campaign::ArmyPictures(*cards);
    return cards;
}

void BuildCampaignScreen() {
    // The campaign shows itself through the screen's view from here on.
    Make<CampaignScreenView>("CampaignScreenView");
    // The HUD last: its buttons open the panels built before it.
    campaign::Layers layers;
    campaign::RegionPanels(layers);
    campaign::UpgradePanels(layers);
    campaign::PausePanel(layers);
    campaign::Popups();
    campaign::Hud(layers);
    campaign::Results();
    BuildToast(campaign::metrics::kBottomBar + 16);
}

}  // namespace scenes
