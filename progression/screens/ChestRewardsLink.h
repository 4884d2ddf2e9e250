#pragma once
// The chests' way to their popups. The chest manager sits below the popup service and knows no
// screen; this small component, placed on the popup service's object, installs the manager's
// outward hooks (the open-now offer and its closing) while it lives, and opens the chest popup
// with the rewards when a chest is opened (ShowPopup::OpenChest).

#include "engine/core/Component.h"

class ChestRewardsLink : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};
