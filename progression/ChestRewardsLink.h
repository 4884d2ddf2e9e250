#pragma once
// Opening a chest in the chest manager opens the chest popup (ShowPopup::OpenChest with the
// chest's rewards). The popup service sits below the chests, so this small component, placed
// on the popup service's object, makes the subscription for it while it lives.

#include "engine/core/Component.h"

class ChestRewardsLink : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};
