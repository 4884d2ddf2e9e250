#pragma once
// The chests: the award on a first win of the frontier mission, random and given chests, the
// unlock timers (one chest unlocking at a time, on the UTC clock), opening with its guaranteed
// and random cards and diamonds, opening at once for diamonds and time taken off a timer.
// One live instance per scene.
//
// An index outside the chest list is ignored; a chest whose timer text does not read counts as
// not started. A chest whose type has no config (a remote document without it, an edited save)
// stays in the list, with a warning, until its config is back: it never opens empty. A timer
// of the config is clamped to [0, 10 years]; NaN counts as 0.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/ChestConfigSO.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "progression/records/Check.h"
#include "progression/records/ChestData.h"
#include "progression/records/PlayerDataSO.h"

class ChestManager : public engine::Component {
public:
    static ChestManager* instance;
    static constexpr int32_t CHEST_INVENTORY_SIZE = 3;

    // The chest the last won mission (or the tutorial) gave; the level result shows it.
    static ChestType lastAdd;

    struct ChestIcons {
        ChestType chestType = ChestType::NONE;
        std::string name;  // display name of the chest type, in English (the screens translate it)
        engine::ui::SpriteRef icon;
    };

    ChestConfigSO* chestConfigSO = &ChestConfigSO::Shared();
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();
    std::vector<ChestIcons> chestIcons;

    static engine::Event<ChestType> E_AddChest;
    static engine::Event<> E_StartOpenChest;
    // The chest screens sit above this layer: the scene that shows them installs these, and
    // where none are installed (the campaign scene, the simulator, most tests) nothing is shown.
    struct Screens {
        std::function<void()> refreshChestList;              // the chest list redraws
        std::function<void(const ChestData&)> offerOpenNow;  // the open-now popup opens
        std::function<void()> closeOpenNowOffer;             // and closes
    };
    static inline Screens screens;
    // Chest type, the cards received, the diamonds drawn.
    static engine::Event<ChestType, const std::vector<CardData>&, int32_t> E_OpenChest;

    // On a won mission, before the mission controller moves lastLevel on: the frontier mission
    // gives a chest with a chance of one in five, and always among the first five missions
    // (when the drop table picks a type and fewer than three chests are held).
    void CheckAddChest();
    // A chest of a type drawn from the drop table; the type added, or NONE.
    ChestType AddChest();
    // A chest of the given type; false for NONE, a type without config or a full list.
    bool AddChest(ChestType type);
    // ---- The player's chest actions: a check, then the action, which runs the check first ----
    // The tap on a chest tile: opens it when ready, offers opening it at once while it unlocks,
    // and starts the timer of the chest then at `index` when no other chest is unlocking.
    void StartOpenChest(int32_t index);
    // Waiting: refused while any chest unlocks, for an index outside the list, or for a chest
    // whose type has no config.
    progression::Check CanStartChestTimer(int32_t index) const;
    // Starts the chest's timer (a timer of 0 opens it at once); false when refused.
    bool StartChestTimer(int32_t index);
    // Opening a ready chest: refused outside the list, before the timer has run out, or for a
    // chest whose type has no config.
    progression::Check CanOpenChest(int32_t index) const;
    // Opens the chest at `index` when ready, otherwise offers opening it at once.
    void OpenChest(int32_t index);
    // Paying: refused for a chest not in the list or not started, or short of the diamonds.
    progression::Check CanFastOpenChest(const ChestData* chestData, int32_t openCost) const;
    // Pays `openCost` diamonds and opens the chest now; nothing without the diamonds.
    void FastOpenChest(ChestData* chestData, int32_t openCost);
    // The video: refused for a chest not in the list or not started.
    progression::Check CanSubstractOpenChestTime(const ChestData* chestData) const;
    // Moves the chest's ready moment `minute` minutes earlier (a started chest only).
    void SubstractOpenChestTime(ChestData* chestData, int32_t minute);

    std::vector<ChestData>& GetChestInventory() const;
    const ChestConfig* GetChestConfig(ChestType type) const;
    // The position of that very record in the player's list, or -1.
    int32_t GetChestIndex(const ChestData* chestData) const;
    // The chest the handle names, or none; valid until the list next changes.
    ChestData* Find(const ChestHandle& handle) const;
    engine::ui::SpriteRef GetChestIcon(ChestType type) const;
    // The name of the type's chestIcons entry, or "OPEN CHEST": English, translated where shown.
    std::string GetChestName(ChestType type) const;
    // Weighted picks: the first row with s < value < s + weight, s the weights before it.
    ChestType GetChestType(float value) const;
    static ArmiesType GetArmiesByChange(float value, const std::vector<CardDropConfig>& dropConfigs);
    // The sum of the card drop weights of the chest's type.
    float GetMaxSum(const ChestData& chestData) const;

    // The open-now price: remaining minutes times the cost per minute, rounded up, in single
    // precision; 0 once the chest is ready (or not started).
    static int32_t OpenNowPrice(const ChestData& chestData, const ChestConfig& config);

    void Awake() override;
    void OnDestroy() override;

private:
    bool InList(int32_t index) const;
    bool Full() const;
    // The first chest whose timer is running, or none.
    const ChestData* Unlocking() const;
    void Append(ChestType type);
    // Hands out the chest at `index` and takes it from the list (its timer is not looked at).
    void Open(int32_t index);
};
