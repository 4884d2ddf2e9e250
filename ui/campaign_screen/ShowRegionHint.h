#pragma once
// The region hint of the campaign screen: the action panel (RegionInteractionUI) and the
// information box opened by a tap on a region, and the purchase canvas they lead to. A tap on
// open ground (not on the interface) closes the panel and the box; the purchase canvas stays.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Region;

class ShowRegionHint : public engine::Component {
public:
    static ShowRegionHint* instance;

    engine::Ref<engine::GameObject> regionInteractionButtons;  // the action panel
    engine::Ref<engine::GameObject> RegInfo;                   // the information box; its child "Text"
    engine::Ref<engine::GameObject> canvas_RegionAction;       // the purchase canvas

    // A region was tapped outside army-move mode: the panel and the box open.
    void ShowInteractRegion(Region* region);
    // The panel, with the buttons for the region's owner, at the region's place on the screen.
    void ShowRegionButton(Region* region, bool isAiOwner);
    void ShowRegionInfo(Region* region, bool isAiOwner);
    void HideRegionButton();
    void HideRegionInfo();
    // "Region population: " and the region's people.
    static std::string GetRegionInfo(Region* region);
    // The region's name and whose it is: "Amberhollow, yours".
    static std::string RegionTitle(Region* region);
    // Closes the panel and the box, and the purchase canvas.
    void HideRegionHints();
    // A player army was raised in the region: the slot buttons are refreshed.
    void UpdateArmySlots(Region* region);

    void Awake() override;
    void Start() override;
    // Also rewrites the information box after the player switched language.
    void Update() override;
    void OnDestroy() override;

    // Places the panel's centre over the region, kept inside its parent; also called while
    // the map pans or zooms, so the panel follows its region.
    void MoveToRegion(Region* region);

private:
    engine::Ref<Region> shown_;  // the region of the information box
    std::string language_;       // the language it was written in
};
