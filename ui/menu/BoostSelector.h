#pragma once
// The boost selection of the briefing: a tap on an owned boost takes it into the next mission
// (ActiveMissionData::boosts), up to BoostConfigSO::maxActiveBoost kinds, one unit of each; a
// second tap on a selected kind puts it back. The selected-boost row shows the boost last
// selected and hides after any unselect. "You have N boost(s)" counts the inventory.
//
// The inventory list slides in with the animator's "Show" trigger (state "ShowState") and out
// with "Hide" ("HideState").

#include "balance/Boost.h"
#include "balance/BoostConfigSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "progression/records/PlayerDataSO.h"
#include "ui/menu/BoostSlot.h"

class BoostSelector : public engine::Component {
public:
    static BoostSelector* instance;

    engine::Ref<engine::ui::Text> boostCountText;
    // Why the last tap on a greyed boost picked nothing; emptied by the next pick.
    engine::Ref<engine::ui::Text> pickReasonText;
    engine::Ref<engine::ui::Animator> boostListAnimator;
    engine::Ref<BoostSlot> selectedBoostSlot;
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();
    BoostConfigSO* boostConfigSO = &BoostConfigSO::Shared();

    void SelectBoost(const Boost& boost);
    void RemoveBoost(const Boost& boost);
    // Shows why the boost cannot be picked (the pick's own check).
    void ShowPickRefusal(const Boost& boost);
    // Shows the selected-boost row with this boost; none hides it.
    void SetActiveBoostSlot(const Boost* boost);
    void UpdateBoostCount();
    void ShowBoostInventoryList();
    void HideBoostInventoryList();

    void Awake() override;
    void OnDestroy() override;
};
