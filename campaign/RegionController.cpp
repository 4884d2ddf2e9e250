/*
 * Links the map's regions with the mission's settings, the rivals and the player's taps.
 * UpdateRegionConfigs loads the settings, places the map if there is none, then raises events that
 * make the regions apply their owner and colour. A tap reaches RegionBtn, where isMoveArmy decides
 * whether it selects a region or completes a move begun by SetMoveArmyMode. Offers and marches are
 * handed to commands, while new armies of either side are built by PlaceArmy.
 */
#include "campaign/RegionController.h"

#include <algorithm>
#include <string>

#include "balance/BalanceManager.h"
#include "campaign/AiController.h"
#include "campaign/CampaignView.h"
#include "campaign/Commands.h"
#include "campaign/Army.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/Saturating.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "campaign/MapList.h"

RegionController* RegionController::controller = nullptr;
engine::Event<> RegionController::E_UpdateColor;
engine::Event<Region*> RegionController::E_HightlightRegions;
engine::Event<> RegionController::E_UpdateConfig;
engine::Event<> RegionController::E_FailedByRegion;
// The events are static and hold listeners independently of any one controller, so a reset has to
// clear them along with the pointer.
static const engine::StaticReset resetStatics("RegionController", [] {
    RegionController::controller = nullptr;
    RegionController::E_UpdateColor.Clear();
    RegionController::E_HightlightRegions.Clear();
    RegionController::E_UpdateConfig.Clear();
    RegionController::E_FailedByRegion.Clear();
});

namespace {
// Stands in as the army template until the scene supplies one; the Army component is what
// PlaceArmy looks for.
engine::GameObject* BareArmy(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("Army", parent);
    go->AddComponent<Army>();
    return go;
}
}  // namespace

RegionController::RegionController() : armyMarker(BareArmy) {}

void RegionController::Awake() {
    controller = this;
    // Removing before adding keeps a repeated Awake from subscribing twice.
    BalanceManager::E_UpdateConfig.Remove(this, &RegionController::UpdateRegionConfigs);
    BalanceManager::E_UpdateConfig.Add(this, &RegionController::UpdateRegionConfigs);
    ProgressController::E_EndYear.Remove(this, &RegionController::ClearMoveArmy);
    // Place 1 comes before RivalPlace(1), which is 3, and RivalPlace(2), which is 4, so a
    // half-made move is dropped before the rivals act.
    ProgressController::E_EndYear.AddAt(ProgressController::kClearMovePlace, this, &RegionController::ClearMoveArmy);
}

void RegionController::OnDestroy() {
    BalanceManager::E_UpdateConfig.Remove(this, &RegionController::UpdateRegionConfigs);
    ProgressController::E_EndYear.Remove(this, &RegionController::ClearMoveArmy);
    // Another controller may have taken over the pointer in its own Awake; it is then left in
    // place.
    if (controller == this) controller = nullptr;
}

void RegionController::addRegion(Region* region) {
    if (!region) return;
    // No duplicate check is made here, so a region must register once.
    regions.emplace_back(region);
    std::vector<engine::Ref<Region>>* list = nullptr;
    const int32_t owner = region->ownerId();
    if (owner == 0) {
        list = &GameData::regions;
    } else if (owner == 1 || owner == 2) {
        if (AiController* ai = GetAiController(owner)) list = &ai->regions;
    }
    // Region::ownerId may already have put the region in this list while applying its settings, so
    // it is added only if absent.
    if (list && std::find(list->begin(), list->end(), region) == list->end()) list->emplace_back(region);
}

void RegionController::UpdateRegionConfigs() {
    maps = MapList::GetMapList();
    const std::vector<RegionConfig>* configs = BalanceManager::GetRegionsConfig();
    // Filled before the map is placed and the events are raised, because regions read it through
    // GetRegionConfig. A missing record leaves the list empty.
    regionConfigs = configs ? *configs : std::vector<RegionConfig>{};
    const int32_t index = BalanceManager::GetMapIndex();
    // A map that is already placed stays, so a later call only refreshes the settings and colours.
    if (!map) {
        if (index >= 0 && static_cast<size_t>(index) < maps.size()) {
            engine::GameObject* placed = engine::Instantiate(maps[static_cast<size_t>(index)], content.get());
            map = placed;
            if (placed) placed->SetAsFirstSibling();
        } else {
            engine::Debug::LogWarning("[RegionController] No map template at map index " + std::to_string(index) +
                                      " (" + std::to_string(maps.size()) +
                                      " templates); the regions already in the scene are used");
        }
    }
    E_UpdateConfig.Invoke();
    // Raised after the settings so that colours follow the final owners, including regions that
    // have no settings of their own.
    E_UpdateColor.Invoke();
}

RegionConfig RegionController::GetRegionConfig(Region* region) const {
    if (region) {
        // The first match wins if an id occurs twice. Region::SetRegionConfig recognises the -1
        // below as "no settings".
        for (const RegionConfig& c : regionConfigs)
            if (c.regionId == region->regionId) return c;
    }
    return RegionConfig{-1, 0, 0};
}

engine::Color RegionController::getPlayerCollor(int32_t id) const {
    if (id == 0) return playerColor;
    // Rival ids start at 1 and the list at 0: with two colours, rival 2 takes entry 1 and id 3
    // gets the fallback.
    if (id >= 1 && static_cast<size_t>(id) <= Ai_Color.size()) return Ai_Color[static_cast<size_t>(id - 1)];
    return FallbackColor();
}

AiController* RegionController::GetAiController(int32_t id) {
    engine::GameObject* go = engine::GameObject::Find("AiController_" + std::to_string(id));
    return go ? go->GetComponent<AiController>() : nullptr;
}

// Counting stops at a gap: with objects for 1 and 3 but none for 2, the result is 1.
int32_t RegionController::GetAiCount() {
    int32_t count = 0;
    while (engine::GameObject::Find("AiController_" + std::to_string(count + 1))) ++count;
    return count;
}

bool RegionController::BuyRegion(Region* region, int32_t sum) {
    return static_cast<bool>(commands::Offer(region, sum));
}

void RegionController::OfferRefused(Region* region) {
    E_FailedByRegion.Invoke();
    engine::Debug::Log("Регион " + (region ? region->regionName : std::string()) + ". Покупка не удалась");
}

void RegionController::RegionBought(Region* region) {
    engine::Debug::Log("Регион " + (region ? region->regionName : std::string()) + " куплен");
    CampaignView::Current().HideRegionHints();
    E_UpdateColor.Invoke();
}

void RegionController::RegionBtn(Region* region) {
    // In move mode the tap names the target and leaves activeRegion as it was, so the region
    // chosen for raising armies is kept.
    if (isMoveArmy) {
        armyTargetRegion = region;
        AcceptMoveArmy();
        return;
    }
    activeRegion = region;
    CampaignView::Current().RegionHint(region);
}

// The region must not be null. A slot of -1, from a region with no free slot, passes the first
// check but has no stand point, so nothing is created.
Army* RegionController::PlaceArmy(Region* region, int32_t slot) {
    if (region->GetArmy(slot)) return nullptr;
    engine::GameObject* point = region->GetArmyPoint(slot);
    if (!point) return nullptr;  // every slot taken, or the region has no stand point there
    engine::GameObject* go = engine::Instantiate(armyMarker, point);
    Army* army = go ? go->GetComponent<Army>() : nullptr;
    if (!army) {
        // A template without an Army component is useless here, so its object is destroyed, not
        // left on the map.
        if (go) engine::GameObject::Destroy(go);
        return nullptr;
    }
    // The fresh army has no region yet, so SetArmySlot gives it the region's owner;
    // CreatePlayerArmy relies on this and sets none itself.
    region->SetArmySlot(slot, army);
    go->SetParent(region->gameObject());
    army->SetPos(point);
    return army;
}

Army* RegionController::CreateArmy(int32_t power, ArmiesType armiesType) {
    Region* region = activeRegion.get();
    return region ? CreatePlayerArmy(region, region->GetFreeArmyPoint(), power, armiesType) : nullptr;
}

Army* RegionController::CreatePlayerArmy(Region* region, int32_t slot, int32_t power, ArmiesType armiesType) {
    if (!region) return nullptr;
    Army* army = PlaceArmy(region, slot);
    if (army) {
        army->armyPower(power);
        army->armiesType = armiesType;
    }
    // Refreshed even when no army could be placed, so the buttons show the slots as they are.
    CampaignView::Current().ArmySlots(region);
    return army;
}

Army* RegionController::CreateArmy(int32_t power, Region* region, int32_t ownerId, const engine::ui::SpriteRef& icon) {
    if (!region) return nullptr;
    Army* army = PlaceArmy(region, region->GetFreeArmyPoint());
    if (!army) return nullptr;
    army->armyPower(power);
    // Replaces the owner that PlaceArmy took from the region.
    army->ownerId(ownerId);
    army->SetIcon(icon);
    return army;
}

void RegionController::SetMoveArmyMode(Region* region, int32_t id) {
    armyId = id;
    armyRegion = region;
    isMoveArmy = true;
    CampaignView::Current().HideRegionHints();
    // Dims the regions that are neither the army's own nor its neighbours.
    E_HightlightRegions.Invoke(region);
}

void RegionController::AcceptMoveArmy() {
    Region* from = armyRegion.get();
    Region* to = armyTargetRegion.get();
    // The slot is looked up again because the army may have left it since the mode began. With no
    // army there, no order is given, but the mode still ends.
    if (from && to && from->GetArmy(armyId))
        commands::March(from, armyId, to);
    ClearMoveArmy();
}

void RegionController::ClearMoveArmy() {
    armyId = -1;
    isMoveArmy = false;
    armyRegion = nullptr;
    armyTargetRegion = nullptr;
    // A null base tells the listening regions to return to their normal colours.
    E_HightlightRegions.Invoke(nullptr);
}
