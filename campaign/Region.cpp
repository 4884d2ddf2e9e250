/*
 * Keeps a region's owner, its place in the owner lists, its colour and its army slots in step. The
 * mission's settings and a conquering army in SetArmySlot both change the owner through
 * ownerId(id), which updates the lists, the stored id and the colour together. After the first
 * colouring, owner changes and highlights set only targetColor, and Update eases the image toward
 * it. Start subscribes to RegionController's static events, applies the settings and then
 * registers the region; OnDestroy drops the subscriptions.
 */
#include "campaign/Region.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "campaign/AiController.h"
#include "campaign/Army.h"
#include "campaign/GameData.h"
#include "campaign/RegionController.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// Null means there is no list to change: an id outside 0 to 2, or a rival whose object or
// component isn't found. TakeOut and PutIn both accept it.
std::vector<engine::Ref<Region>>* OwnerList(int32_t owner) {
    if (owner == 0) return &GameData::regions;
    if (owner == 1 || owner == 2) {
        if (AiController* ai = RegionController::GetAiController(owner)) return &ai->regions;
    }
    return nullptr;
}

void TakeOut(std::vector<engine::Ref<Region>>* list, Region* region) {
    if (!list) return;
    list->erase(std::remove(list->begin(), list->end(), region), list->end());
}

void PutIn(std::vector<engine::Ref<Region>>* list, Region* region) {
    if (!list) return;
    if (std::find(list->begin(), list->end(), region) == list->end()) list->emplace_back(region);
}

}  // namespace

// UpdateOwner must run while _ownerId still names the old owner, since that is how it finds the
// list to leave. UpdateColor reads the new id, so it comes last.
void Region::ownerId(int32_t id) {
    UpdateOwner(id);
    _ownerId = id;
    UpdateColor();
}

void Region::UpdateOwner(int32_t id) {
    if (id == 1 || id == 2) {
        TakeOut(OwnerList(_ownerId), this);
        PutIn(OwnerList(id), this);
    } else if (id == 0) {
        // A region that is already the player's is left alone even if it isn't listed yet, as can
        // happen in Start; addRegion lists it afterwards.
        if (_ownerId == 0) return;
        TakeOut(OwnerList(_ownerId), this);
        PutIn(&GameData::regions, this);
    }
}

void Region::UpdateColor() {
    if (!image) return;
    const RegionController* controller = RegionController::controller;
    baseColor = controller ? controller->getPlayerCollor(_ownerId) : RegionController::FallbackColor();
    // The first colouring writes the image at once; later ones only move the target, so a
    // conquered region fades to its new colour.
    if (first) {
        image->color = baseColor;
        first = false;
    }
    targetColor = baseColor;
}

void Region::SetRegionConfig() {
    if (!RegionController::controller) return;
    const RegionConfig c = RegionController::controller->GetRegionConfig(this);
    if (c.regionId == -1) {
        // With an empty settings list there is nothing to match against, so a warning is logged
        // only when a filled list lacks this region.
        if (!RegionController::controller->regionConfigs.empty())
            engine::Debug::LogWarning("[Region] No settings for region " + std::to_string(regionId) + " (" + regionName +
                                      ") in the mission's map; it keeps its owner and population");
        return;
    }
    ownerId(c.ownerId);
    regionPopulation = c.population;
}

void Region::HightlightRegion(Region* baseRegion) {
    // A null base ends the highlight and gives the region its own colour back.
    if (!baseRegion || baseRegion == this || IsNeigborRegion(baseRegion)) {
        targetColor = baseColor;
        return;
    }
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(baseColor, h, s, v);
    // Only the brightness drops: with dark at 0.5, an opaque green (0, 1, 0) becomes (0, 0.5, 0).
    targetColor = engine::Color::HSVToRGB(h, s, v * dark);
    targetColor.a = baseColor.a;  // a see-through owner's colour stays see-through when dimmed
}

bool Region::IsNeigborRegion(Region* region) const {
    return std::find(neigborRegions.begin(), neigborRegions.end(), region) != neigborRegions.end();
}

void Region::RegionBtnDown() {
    if (RegionController::controller) RegionController::controller->RegionBtn(this);
}

int32_t Region::GetFreeArmyPoint() const {
    for (int32_t id = 1; id <= 3; ++id)
        if (!_army[static_cast<size_t>(id - 1)]) return id;
    return -1;
}

engine::GameObject* Region::GetArmyPoint(int32_t id) const {
    switch (id) {
        case 1: return armyPoint_1.get();
        case 2: return armyPoint_2.get();
        case 3: return armyPoint_3.get();
        default: return nullptr;
    }
}

void Region::SetArmy(int32_t id, Army* army) {
    if (id < 1 || id > 3) return;
    _army[static_cast<size_t>(id - 1)] = army;
}

Army* Region::GetArmy(int32_t id) const {
    if (id < 1 || id > 3) return nullptr;
    return _army[static_cast<size_t>(id - 1)].get();
}

Army* Region::SetArmySlot(int32_t id, Army* army) {
    if (id == -1 || !army) return nullptr;
    // The old slot is emptied before slotId is overwritten, because RemoveArmy finds the slot
    // through it.
    if (Region* old = army->region.get()) {
        old->RemoveArmy(army);
    } else {
        army->ownerId(_ownerId);  // a new army belongs to the region's owner
    }
    army->slotId = id;
    army->region = this;
    // If an army of rival 1 enters a player's region, 1 differs from 0, so the region moves from
    // GameData::regions to that rival's list.
    if (army->ownerId() != _ownerId) ownerId(army->ownerId());
    SetArmy(id, army);
    return GetArmy(id);
}

bool Region::RemoveArmy(Army* army) {
    // The slot must hold this very army, so a stale slotId can't evict another army that has since
    // taken the slot.
    if (!army || GetArmy(army->slotId) != army) return false;
    SetArmy(army->slotId, nullptr);
    return true;
}

// With 12 orders a 13th is still accepted; with 13 the next is refused.
bool Region::AvaibleMoveToRegion(Army* /*army*/) const { return armies.size() < MAX_ORDERED_ARMIES; }

void Region::Start() {
    if (engine::GameObject* label = gameObject()->FindChild("Text")) label->SetActive(false);

    RegionController::E_HightlightRegions.Add(this, &Region::HightlightRegion);
    RegionController::E_UpdateColor.Add(this, &Region::UpdateColor);
    RegionController::E_UpdateConfig.Add(this, &Region::SetRegionConfig);
    // The mission's settings first, so the region's first colour is its owner's, not the
    // template's owner fading to it.
    if (RegionController::controller) SetRegionConfig();
    // SetRegionConfig sets no colour when the region has no settings, so the authored owner's
    // colour is applied here.
    if (RegionController::controller) UpdateColor();

    armyPoint_1 = gameObject()->FindChild("Army_Poz_1");
    armyPoint_2 = gameObject()->FindChild("Army_Poz_2");
    armyPoint_3 = gameObject()->FindChild("Army_Poz_3");

    // Registration follows the settings because addRegion picks the list from the owner they may
    // have changed.
    if (RegionController::controller) RegionController::controller->addRegion(this);
}

void Region::Update() {
    if (!image || image->color == targetColor) return;
    // At 60 frames a second and lerpTime 2, a frame closes 2/60, about 3%, of the remaining gap.
    image->color = engine::Color::Lerp(image->color, targetColor, lerpTime * engine::Time::deltaTime());
    // The easing only nears its target; once no channel is a step of 8-bit colour away it
    // lands, so a settled map stops asking for frames.
    const engine::Color c = image->color;
    constexpr float kStep = 1.0f / 512;
    if (std::fabs(c.r - targetColor.r) < kStep && std::fabs(c.g - targetColor.g) < kStep &&
        std::fabs(c.b - targetColor.b) < kStep && std::fabs(c.a - targetColor.a) < kStep)
        image->color = targetColor;
    engine::RequestFrame();
}

void Region::OnDestroy() {
    RegionController::E_HightlightRegions.Remove(this, &Region::HightlightRegion);
    RegionController::E_UpdateColor.Remove(this, &Region::UpdateColor);
    RegionController::E_UpdateConfig.Remove(this, &Region::SetRegionConfig);
}
