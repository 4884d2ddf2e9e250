#pragma once
// The boosts: the player's inventory and, when a mission starts on "GameMap", the activation
// of the boosts picked for it. Each picked boost leaves the inventory and acts on this mission
// only: starting stocks, production rates, a random event switched off, population growth,
// idle rivals or weakened rival armies. One live instance per scene.
//
// "Whole" values are rounded to the nearest integer, halves to the even neighbour (2.5 gives
// 2, 3.5 gives 4). A boost without values does nothing.

#include <cstdint>
#include <vector>

#include "balance/Boost.h"
#include "balance/BoostConfigSO.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "progression/records/Check.h"
#include "progression/records/PlayerDataSO.h"

class BoostManager : public engine::Component {
public:
    static BoostManager* instance;

    std::vector<engine::ui::SpriteRef> icons;  // indexed by Boost::iconId
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();

    // Raised by the balance manager right after the mission's configuration: takes every boost
    // of ActiveMissionData::boosts, in the order picked, out of the inventory and applies it.
    // Does nothing unless the active scene is "GameMap".
    void BoostActivation();
    // The effect of one boost on the running mission.
    static void ApplyBoost(const Boost& boost);

    void AddBoostToInventory(const Boost& boost);
    // Takes the first equal entry out (if there is one) and reports "Use_boost".
    void RemoveBoostFromInventory(const Boost& boost);
    engine::ui::SpriteRef GetIcon(int32_t id) const;

    // ---- The player's boost actions: a check, then the action, which runs the check first ----
    // The price of a cart, saturating: huge prices never wrap round to a cheap total.
    static int32_t CartCost(const std::vector<Boost>& cart);
    // Buying: refused for an empty cart or short of the cart's price.
    static progression::Check CanBuyBoosts(const std::vector<Boost>& cart, const PlayerDataSO& player);
    // Pays the cart, puts every unit into the inventory (reporting "Buy_boost" for each),
    // empties the cart and uploads; false when refused, and then nothing changes.
    static bool BuyBoosts(std::vector<Boost>& cart, PlayerDataSO& player);
    // Whether an equal boost is picked for the next mission (ActiveMissionData::boosts).
    static bool Picked(const Boost& boost);
    // Picking a boost for the next mission: a picked one can always be put back; a new one is
    // refused at maxActiveBoost boosts or when none is owned.
    static progression::Check CanPickBoost(const Boost& boost, const PlayerDataSO& player, const BoostConfigSO& config);
    // Picks the boost, or puts it back when it is picked; false when refused.
    static bool PickBoost(const Boost& boost, const PlayerDataSO& player, const BoostConfigSO& config);
    // Puts a picked boost back (the first equal entry); nothing when it is not picked.
    static void UnpickBoost(const Boost& boost);

    // value[k] rounded to the nearest integer, halves to even; 0 when there is no value[k].
    static int32_t Whole(const std::vector<float>& value, size_t k);

    void Awake() override;
    void OnDestroy() override;

private:
    static void Sabotage(int32_t loss, int32_t threshold);
};
