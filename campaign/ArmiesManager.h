#pragma once
// The player's raising of armies for resources: an army of a kind in the active region, for
// the kind's price, with the power and picture of the player's card of that kind.

#include <vector>

#include "balance/ArmiesConfigSO.h"
#include "balance/Cost.h"
#include "campaign/ArmiesType.h"
#include "engine/core/Component.h"

class ArmiesManager : public engine::Component {
public:
    static ArmiesManager* instance;

    ArmiesConfigSO* armiesConfig = &ArmiesConfigSO::Shared();

    // The army list's tap: the RaiseArmy command in the first free slot of the active region.
    // It charges the price only when an army was placed; too few resources, no price for the
    // kind, or no free slot: nothing happens.
    void CreateArmies(ArmiesType armiesType);
    const ArmiesConfig* GetArmiesConfig(ArmiesType armiesType) const;
    // Every entry of the four kinds is covered by its stock (an empty price always is).
    static bool IsEnoughResources(const std::vector<cost>& Value);
    // Subtracts every entry of the four kinds from its stock, in order.
    static void TakeResources(const std::vector<cost>& Value);

    void Awake() override;
    void OnDestroy() override;
};
