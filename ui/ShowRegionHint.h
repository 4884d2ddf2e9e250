#pragma once
// The region hint of the campaign screen: the action panel and the information box opened by a
// tap on a region. This is the start of that screen, with the operations the campaign calls.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Region;

class ShowRegionHint : public engine::Component {
public:
    static ShowRegionHint* instance;

    engine::Ref<engine::GameObject> regionInteractionButtons;  // the action panel
    engine::Ref<engine::GameObject> RegInfo;                   // the information box
    engine::Ref<engine::GameObject> canvas_RegionAction;       // the purchase canvas

    // A region was tapped outside army-move mode: the panel and the box open.
    void ShowInteractRegion(Region* region);
    // Closes the panel and the box.
    void HideRegionHints();
    // A player army was raised in the region: the slot buttons are refreshed.
    void UpdateArmySlots(Region* region);

    void Start() override;
    void OnDestroy() override;
};
