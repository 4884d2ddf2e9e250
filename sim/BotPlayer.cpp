#include "sim/BotPlayer.h"

#include <cmath>
#include <vector>

#include "balance/ArmiesConfigSO.h"
#include "campaign/AiController.h"
#include "campaign/ArmiesManager.h"
#include "campaign/Army.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionAction.h"
#include "campaign/RegionBuyBtn.h"
#include "campaign/RegionController.h"
#include "campaign/UpdateBtnScript.h"
#include "campaign/UpdateController.h"
#include "campaign/UpdateSelectCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "progression/CardManager.h"

namespace sim {

namespace {

UpdateSelectCanvas* UpgradeScreen() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (auto* screen = root->GetComponentInChildren<UpdateSelectCanvas>(true)) return screen;
    return nullptr;
}

std::vector<UpdateBtnScript*> Buttons(const engine::Ref<engine::GameObject>& content) {
    return content ? content->GetComponentsInChildren<UpdateBtnScript>(true) : std::vector<UpdateBtnScript*>{};
}

bool Priced(ArmiesType kind) {
    for (const ArmiesConfig& c : ArmiesConfigSO::Shared().armiesConfigs)
        if (c.armiesType == kind) return true;
    return false;
}

// The gold a rival asks for a region: more than 1000, and the region's price on top of its
// own purse (the rival's acceptance rule, worked backwards).
int64_t AskingPrice(const AiController& ai, const Region& region) {
    const ProgressController* progress = ProgressController::controller;
    const float perGold = progress ? progress->populationForOneGoldRate : 1000000.0f;
    const float price = static_cast<float>(region.regionPopulation) / (perGold / 100.0f) *
                        static_cast<float>(ai.buyRegionCoef);
    const int64_t ask = static_cast<int64_t>(std::ceil(price + static_cast<float>(ai.Gold)));
    return std::max<int64_t>(ask, 1001);
}

}  // namespace

std::vector<ArmiesType> BotPlayer::DeckKinds() {
    std::vector<ArmiesType> kinds;
    const CardManager* cards = CardManager::instance;
    if (const std::vector<ArmiesType>* deck = cards ? cards->GetPlayerArmiesHeaps(cards->GetActiveArmiesHeap()) : nullptr) {
        for (ArmiesType kind : *deck)
            if (kind != ArmiesType::NONE && Priced(kind)) kinds.push_back(kind);
        return kinds;
    }
    for (const ArmiesConfig& c : ArmiesConfigSO::Shared().armiesConfigs) kinds.push_back(c.armiesType);
    return kinds;
}

void BotPlayer::PlayYear() {
    BuyUpgrades();
    RaiseAndMarch();
    BuyRegions();
    EndYear();
}

void BotPlayer::BuyUpgrades() {
    engine::GameObject* go = engine::GameObject::Find("UpdateController");
    UpdateController* buyer = go ? go->GetComponent<UpdateController>() : nullptr;
    UpdateSelectCanvas* screen = UpgradeScreen();
    if (!buyer || !screen) return;
    for (const auto* content : {&screen->foodContent, &screen->goldContent})
        for (UpdateBtnScript* btn : Buttons(*content))
            if (buyer->isEnoughResources(btn)) btn->SelectBtn();
}

void BotPlayer::RaiseAndMarch() {
    RegionController* map = RegionController::controller;
    ArmiesManager* armies = ArmiesManager::instance;
    if (!map) return;
    const std::vector<ArmiesType> deck = DeckKinds();
    const std::vector<engine::Ref<Region>> mine = GameData::regions;
    for (const auto& r : mine) {
        if (!r) continue;
        map->RegionBtn(r.get());  // the region hint: this region is now the active one
        if (armies) {
            for (ArmiesType kind : deck) {
                const ArmiesConfig* price = armies->GetArmiesConfig(kind);
                if (price && ArmiesManager::IsEnoughResources(price->Cost)) {
                    armies->CreateArmies(kind);
                    break;
                }
            }
        }
        for (int32_t slot = 1; slot <= RegionController::MAX_ARMIES; ++slot) {
            Army* a = r->GetArmy(slot);
            if (!a || a->ownerId() != 0 || a->GetTargetRegion()) continue;
            for (const auto& n : r->neigborRegions) {
                if (n && n->ownerId() != 0) {
                    map->SetMoveArmyMode(r.get(), slot);
                    map->RegionBtn(n.get());
                    break;
                }
            }
        }
    }
}

void BotPlayer::BuyRegions() {
    RegionAction* action = RegionAction::regionAction;
    RegionController* map = RegionController::controller;
    if (!action || !action->slider || !map) return;
    RegionBuyBtn* buyButton = action->gameObject()->GetComponentInChildren<RegionBuyBtn>(true);
    if (!buyButton) return;
    const std::vector<engine::Ref<Region>> mine = GameData::regions;
    for (const auto& r : mine) {
        if (!r) continue;
        for (const auto& n : r->neigborRegions) {
            if (!n || (n->ownerId() != 1 && n->ownerId() != 2)) continue;
            const AiController* ai = RegionController::GetAiController(n->ownerId());
            const int32_t gold = GameData::Gold();
            if (!ai || gold <= 0) continue;
            const int64_t ask = AskingPrice(*ai, *n);
            if (static_cast<float>(ask) > maxPurchaseShare * static_cast<float>(gold)) continue;
            map->RegionBtn(n.get());  // the hint's purchase: this region is the one offered for
            // The slider's share that offers at least the asking price once truncated.
            const float share = std::min(1.0f, (static_cast<float>(ask) + 1.0f) / static_cast<float>(gold));
            action->slider->value(share);
            buyButton->BuyAction();
            action->slider->value(0);
            return;  // one purchase a year; the rival's purse and the map have changed
        }
    }
}

void BotPlayer::EndYear() {
    if (engine::GameObject* go = engine::GameObject::Find("EndYearButton")) {
        if (auto* button = go->GetComponent<engine::ui::Button>(); button && button->Click()) return;
    }
    if (ProgressController::controller) ProgressController::controller->EndYear();
}

}  // namespace sim
