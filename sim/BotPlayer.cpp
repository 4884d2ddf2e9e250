#include "sim/BotPlayer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "balance/ArmiesConfigSO.h"
#include "balance/BalanceManager.h"
#include "campaign/AiController.h"
#include "campaign/ArmiesManager.h"
#include "campaign/Army.h"
#include "campaign/CampaignRules.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "campaign/UpdateBtnScript.h"
#include "campaign/UpdateController.h"
#include "campaign/UpdateSelectCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "progression/cards/CardManager.h"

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

// The stocks now, and their change at the next year end: production, and for food less what
// the realm eats.
Stocks Now() { return {GameData::Gold(), GameData::Wood(), GameData::Iron(), GameData::Food()}; }

Stocks Income() {
    const ProgressController* p = ProgressController::controller;
    if (!p) return {};
    const int32_t eaten = ProgressController::SumPopulation(GameData::regions) / std::max(1, p->foodPerOnePopulation);
    return {p->CalcNextYearProduction(EFactoryType::GOLD), p->CalcNextYearProduction(EFactoryType::WOOD),
            p->CalcNextYearProduction(EFactoryType::IRON), p->CalcNextYearProduction(EFactoryType::FOOD) - eaten};
}

// The yearly production an upgrade adds: its factory joins the kind's factories and its rate
// step multiplies them all.
Stocks UpgradeGain(const UpdateBtnScript& btn) {
    Stocks gain{};
    const ProgressController* p = ProgressController::controller;
    const int32_t i = StockIndex(btn.type);
    const int32_t base = ProgressController::GetBaseProduction(btn.type);
    const float rate = CampaignRules::RateOf(btn.type);
    if (!p || i < 0 || base <= 0 || rate <= 0) return gain;
    const float now = static_cast<float>(p->CalcNextYearProduction(btn.type));
    const float factories = static_cast<float>(base + btn.baseProduction) / static_cast<float>(base);
    const float after = now * (rate + btn.addRate) / rate * factories;
    gain[static_cast<size_t>(i)] = static_cast<int64_t>(after - now);
    return gain;
}

// Year ends left before the mission's year limit passes, counting this year's.
int32_t YearsLeft() {
    const Mission* mission = BalanceManager::GetMissionConfig();
    return mission ? std::max(0, mission->yearsLimit - GameData::currenYear() + 1) : 0;
}

bool BordersRival(const Region& region) {
    return std::any_of(region.neigborRegions.begin(), region.neigborRegions.end(),
                       [](const auto& n) { return n && (n->ownerId() == 1 || n->ownerId() == 2); });
}

bool HasArmy(Region& region) {
    for (int32_t slot = 1; slot <= RegionController::MAX_ARMIES; ++slot)
        if (Army* a = region.GetArmy(slot); a && a->ownerId() == 0) return true;
    return false;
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
    plan = SavingPlan::ForCurrentMission();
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
    for (const auto* content : {&screen->foodContent, &screen->goldContent, &screen->woodContent, &screen->ironContent})
        for (UpdateBtnScript* btn : Buttons(*content))
            if (buyer->isEnoughResources(btn) && WantsUpgrade(*btn)) btn->SelectBtn();
}

bool BotPlayer::WantsUpgrade(const UpdateBtnScript& btn) const {
    if (!plan.Saving()) return btn.type == EFactoryType::FOOD || btn.type == EFactoryType::GOLD;
    const Stocks now = Now(), income = Income(), gain = UpgradeGain(btn);
    if (!plan.Allows(now, income, btn.Value, gain)) return false;
    // A collected resource's upgrade is worth it while it brings that goal in a year sooner.
    if (plan.Collects(btn.type)) return plan.Hastens(now, income, btn.Value, gain, btn.type);
    // Gold pays for everything; food is wanted while the realm eats more than it grows. Either
    // must earn back its own price before the year limit.
    if (btn.type != EFactoryType::GOLD && !(btn.type == EFactoryType::FOOD && income[3] < 0)) return false;
    const int32_t i = StockIndex(btn.type);
    int64_t ownCost = 0;
    for (const cost& c : btn.Value)
        if (c.Type == btn.type) ownCost += c.value;
    return gain[static_cast<size_t>(i)] * YearsLeft() > ownCost;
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
        // While saving, a region on a rival's border keeps one army at home, and may raise it
        // from the savings as long as the goal is still met by the year limit.
        const bool guard = plan.Saving() && BordersRival(*r);
        const bool guarded = guard && HasArmy(*r);
        if (armies) {
            for (ArmiesType kind : deck) {
                const ArmiesConfig* price = armies->GetArmiesConfig(kind);
                if (!price || !ArmiesManager::IsEnoughResources(price->Cost)) continue;
                if (plan.Allows(Now(), Income(), price->Cost, {}, guard && !guarded ? YearsLeft() : 0)) {
                    armies->CreateArmies(kind);
                    break;
                }
            }
        }
        bool kept = !guard;
        for (int32_t slot = 1; slot <= RegionController::MAX_ARMIES; ++slot) {
            Army* a = r->GetArmy(slot);
            if (!a || a->ownerId() != 0 || a->GetTargetRegion()) continue;
            if (!kept) {
                kept = true;
                continue;
            }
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
    RegionController* map = RegionController::controller;
    if (!map) return;
    const std::vector<engine::Ref<Region>> mine = GameData::regions;
    for (const auto& r : mine) {
        if (!r) continue;
        for (const auto& n : r->neigborRegions) {
            if (!n || (n->ownerId() != 1 && n->ownerId() != 2)) continue;
            const AiController* ai = RegionController::GetAiController(n->ownerId());
            const int32_t gold = GameData::Gold();
            if (!ai || gold <= 0) continue;
            // The rival's own rule says what it takes; the bot offers exactly that.
            const std::optional<int32_t> ask = CampaignRules::AskingPrice(*ai, *n);
            if (!ask || *ask > gold) continue;
            if (static_cast<float>(*ask) > maxPurchaseShare * static_cast<float>(gold)) continue;
            // The region's people pay gold from the next year end on.
            Stocks gain{};
            if (const int32_t people = ProgressController::SumPopulation(GameData::regions); people > 0)
                gain[0] = Income()[0] * n->regionPopulation / people;
            if (!plan.Allows(Now(), Income(), {cost{EFactoryType::GOLD, *ask}}, gain)) continue;
            map->RegionBtn(n.get());  // the hint's purchase: this region is the one offered for
            map->BuyRegion(n.get(), *ask);  // what the purchase button does with the offer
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
