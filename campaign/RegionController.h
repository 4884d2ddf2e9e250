#pragma once
// The campaign map's keeper: it places the mission's map, hands every region its settings,
// keeps the list of all regions and the owners' colours, finds the computer rivals by their
// objects "AiController_1", "AiController_2", sells regions of rivals to the player, places new
// armies and runs the player's army move mode.

#include <cstdint>
#include <vector>

#include "balance/MapConfig.h"
#include "campaign/ArmiesType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Sprite.h"

class AiController;
class Army;
class Region;

class RegionController : public engine::Component {
public:
    static constexpr int32_t MAX_ARMIES = 3;
    static RegionController* controller;

    std::vector<engine::Ref<Region>> regions;  // the whole map, in registration order

    engine::Color playerColor = engine::Color::FromBytes(0, 255, 0, 121);
    std::vector<engine::Color> Ai_Color;  // entry n - 1: rival n

    engine::Ref<engine::GameObject> map;      // the placed map, none until placed
    std::vector<engine::Prefab> maps;         // the map templates
    engine::Ref<engine::GameObject> content;  // where the map is placed
    std::vector<RegionConfig> regionConfigs;  // the mission's per-region settings

    // The army token template; a bare token when the scene gives none.
    engine::Prefab armyMarker;
    // The region the player last tapped outside move mode: where the army list raises armies.
    engine::Ref<Region> activeRegion;
    // Move mode.
    bool isMoveArmy = false;
    int32_t armyId = -1;
    engine::Ref<Region> armyRegion;
    engine::Ref<Region> armyTargetRegion;

    static engine::Event<> E_UpdateColor;
    static engine::Event<Region*> E_HightlightRegions;
    static engine::Event<> E_UpdateConfig;
    static engine::Event<> E_FailedByRegion;

    RegionController();

    // A region registers: it joins `regions` and its owner's list.
    void addRegion(Region* region);
    // Mission start: places the map once and has every region apply its settings and colour.
    void UpdateRegionConfigs();
    // The region's settings, or (regionId -1, ownerId 0, population 0) when it has none.
    RegionConfig GetRegionConfig(Region* region) const;
    engine::Color getPlayerCollor(int32_t id) const;
    static engine::Color FallbackColor() { return engine::Color::FromBytes(125, 50, 50, 121); }
    // The rival on the object "AiController_<id>", or none.
    static AiController* GetAiController(int32_t id);
    // How many of the ids 1, 2, 3, ... have a rival object, up to the first missing one.
    static int32_t GetAiCount();
    // The player offers `sum` gold for a rival's region (the MakeOffer command). Refused (no
    // rival to ask, too little gold, or the rival declines): E_FailedByRegion, a log line,
    // false. Accepted: the gold changes hands and the region becomes the player's.
    bool BuyRegion(Region* region, int32_t sum);
    // What the map shows after an offer: the refusal notice, or the new owner's colour.
    void OfferRefused(Region* region);
    void RegionBought(Region* region);
    // A region was tapped.
    void RegionBtn(Region* region);

    // A player army of `power` in the first free slot of the active region, or none.
    Army* CreateArmy(int32_t power, ArmiesType armiesType);
    // A player army in slot 1 to 3 of the region, or none when the slot has no stand point or
    // is taken; the region's slot buttons follow.
    Army* CreatePlayerArmy(Region* region, int32_t slot, int32_t power, ArmiesType armiesType);
    // A rival's army in `region`, or none when the region has no free slot.
    Army* CreateArmy(int32_t power, Region* region, int32_t ownerId, const engine::ui::SpriteRef& icon);

    void SetMoveArmyMode(Region* region, int32_t armyId);
    // The tapped target ends the move mode: the OrderMarch command for the chosen army.
    void AcceptMoveArmy();
    void ClearMoveArmy();

    void Awake() override;
    void OnDestroy() override;

private:
    Army* PlaceArmy(Region* region, int32_t slot);
};
