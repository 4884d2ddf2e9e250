#pragma once
// The purchase of production upgrades, on the scene object "UpdateController" (which also
// carries the mission information panel). A purchase takes the price from the mission's
// stocks, raises the kind's rate and adds a factory; the same upgrade can be bought again
// while the stocks last.

#include "engine/core/Component.h"

class UpdateBtnScript;

class UpdateController : public engine::Component {
public:
    // The button's upgrade, through the BuyUpgrade command.
    void BuyUpdate(UpdateBtnScript* btn);
    // Every entry of the four kinds is covered by its stock; other kinds are ignored.
    bool isEnoughResources(const UpdateBtnScript* btn) const;
    void takeResources(const UpdateBtnScript* btn);
};
