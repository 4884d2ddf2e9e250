#pragma once
// One region of the campaign map: its owner, population, neighbours, three army slots and the
// armies ordered to march into it this year. A region is in its owner's list (the player's
// GameData.regions, or a rival's regions) and in no other, at most once; taking a slot with
// an army of another owner, or a purchase, are the only ways it changes hands.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class Army;

class Region : public engine::Component {
public:
    std::string regionName;
    int32_t regionId = 0;         // the key of its settings in the mission's map record
    int32_t regionPopulation = 0; // changes only while the player owns the region

    // The owner. Writing moves the region between owner lists and recolours it.
    int32_t ownerId() const { return _ownerId; }
    void ownerId(int32_t id);
    // The owner as authored with the scene, written before the region registers; game code
    // writes through ownerId().
    int32_t _ownerId = 0;

    // Adjacent regions; links are expected both ways.
    std::vector<engine::Ref<Region>> neigborRegions;
    // Stand points of slots 1 to 3: the children "Army_Poz_1", "Army_Poz_2", "Army_Poz_3".
    engine::Ref<engine::GameObject> armyPoint_1;
    engine::Ref<engine::GameObject> armyPoint_2;
    engine::Ref<engine::GameObject> armyPoint_3;
    // The armies standing in slots 1 to 3 (element k - 1); an empty slot holds none.
    const std::array<engine::Ref<Army>, 3>& army() const { return _army; }
    // The armies ordered into this region at the next year end, own and foreign. At most 13.
    std::vector<engine::Ref<Army>> armies;
    static constexpr size_t MAX_ORDERED_ARMIES = 13;

    engine::Ref<engine::ui::Image> image;
    engine::Color baseColor;    // the owner's colour
    engine::Color targetColor;  // the colour the image eases toward
    float lerpTime = 2;         // easing speed
    float dark = 0.5f;          // brightness of regions dimmed by a highlight
    bool first = true;          // until the first colouring

    // Moves the region from its present owner's list into the list of `id` (the stored owner is
    // written by the caller right after).
    void UpdateOwner(int32_t id);
    // Takes the owner's colour (at once the first time); only with an image.
    void UpdateColor();
    // Applies the mission's settings for this region, when it has any.
    void SetRegionConfig();
    // Keeps its colour around `baseRegion` (itself, or a neighbour of it, or none); dims otherwise.
    void HightlightRegion(Region* baseRegion);

    bool IsNeigborRegion(Region* region) const;
    // The region's tap.
    void RegionBtnDown();

    // The first empty slot in the order 1, 2, 3, or -1.
    int32_t GetFreeArmyPoint() const;
    // The stand point of slot 1 to 3, none for other ids.
    engine::GameObject* GetArmyPoint(int32_t id) const;
    void SetArmy(int32_t id, Army* army);
    Army* GetArmy(int32_t id) const;
    // Puts the army into slot `id`, taking it out of its old slot; an army of another owner
    // conquers the region. Returns the slot's army; -1 changes nothing and returns none.
    Army* SetArmySlot(int32_t id, Army* army);
    // Empties the army's slot when it holds this very army.
    bool RemoveArmy(Army* army);
    // Whether another march order into this region is allowed.
    bool AvaibleMoveToRegion(Army* army) const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::array<engine::Ref<Army>, 3> _army;
};
