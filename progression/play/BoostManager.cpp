/*
 * Carries boosts from the store to their effect in a mission. BuyBoosts turns a cart into
 * inventory entries, and PickBoost marks some of them in ActiveMissionData::boosts without taking
 * them out of the inventory. When BalanceManager raises E_BoostActivation in the campaign scene,
 * BoostActivation uses up the picks: each one leaves the inventory, is applied and moves to
 * ActiveMissionData::inPlay. Boosts have no identity of their own, so every search compares them
 * by value.
 */
#include "progression/play/BoostManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/AiController.h"
#include "campaign/EventManager.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/RegionController.h"
#include "campaign/Saturating.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Tr.h"
#include "progression/cards/EnumNames.h"
#include "progression/cards/ProgressSave.h"
#include "services/analytics/Analytics.h"

BoostManager* BoostManager::instance = nullptr;
static const engine::StaticReset resetStatics("BoostManager", [] { BoostManager::instance = nullptr; });

namespace {
constexpr const char* kCampaignScene = "GameMap";

float First(const std::vector<float>& value) { return value.empty() ? 0.0f : value[0]; }

// Stock plus a boost, kept inside the stock's range.
int32_t Plus(int32_t stock, int32_t add) {
    // Summed in 64 bits, because two int32_t values can exceed their own range before the clamp
    // gets to act.
    const int64_t sum = static_cast<int64_t>(stock) + add;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool SameBoost(const Boost& a, const Boost& b) { return a == b; }
}  // namespace

void BoostManager::Awake() {
    instance = this;
    BalanceManager::E_BoostActivation.Add(this, &BoostManager::BoostActivation);
}

void BoostManager::OnDestroy() {
    // The event must not keep a handler of a destroyed object.
    BalanceManager::E_BoostActivation.Remove(this, &BoostManager::BoostActivation);
    // A newer manager may have taken over instance in its Awake; it then stays registered.
    if (instance == this) instance = nullptr;
}

// Rounds entry k to an int32_t: 2.5 gives 2 and 3.5 gives 4. A missing entry or NaN gives 0, so a
// boost with a single value can still be asked for its second.
int32_t BoostManager::Whole(const std::vector<float>& value, size_t k) {
    if (k >= value.size() || std::isnan(value[k])) return 0;
    // nearbyint rounds in the default mode: to nearest, halves to even.
    const float r = std::nearbyint(value[k]);
    // Converting a float outside the int32_t range is undefined, so such values are pinned to the
    // limits first. The upper test uses 2^31 because a float cannot hold 2^31 - 1; -2^31 itself
    // fits, hence the strict comparison below.
    if (r >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (r < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

void BoostManager::BoostActivation() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || scene->name() != kCampaignScene) return;
    auto& picked = ActiveMissionData::boosts;
    while (!picked.empty()) {
        // A copy, since the entry it comes from is erased from the list at the end of the pass.
        const Boost b = picked.front();
        RemoveBoostFromInventory(b);
        ApplyBoost(b);
        ActiveMissionData::inPlay.push_back(b);
        const auto it = std::find_if(picked.begin(), picked.end(), [&](const Boost& x) { return SameBoost(x, b); });
        if (it != picked.end()) picked.erase(it);
    }
}

void BoostManager::ApplyBoost(const Boost& b) {
    // A boost without values has no effect here, though BoostActivation still uses it up.
    if (b.value.empty()) return;
    const float v = First(b.value);
    const int32_t whole = Whole(b.value, 0);
    switch (b.type) {
        case EBoostType::TAKE_GOLD: GameData::Gold(Plus(GameData::Gold(), whole)); break;
        case EBoostType::TAKE_WOOD: GameData::Wood(Plus(GameData::Wood(), whole)); break;
        case EBoostType::TAKE_IRON: GameData::Iron(Plus(GameData::Iron(), whole)); break;
        case EBoostType::TAKE_FOOD: GameData::Food(Plus(GameData::Food(), whole)); break;
        // The MULTIPLUY_ types add to the rate: a rate of 1.0 with a value of 0.5 becomes 1.5.
        // They use the unrounded value, unlike the stock boosts above.
        case EBoostType::MULTIPLUY_GOLD: GameData::goldRate += v; break;
        case EBoostType::MULTIPLUY_WOOD: GameData::woodRate += v; break;
        case EBoostType::MULTIPLUY_IRON: GameData::ironRate += v; break;
        case EBoostType::MULTIPLUY_FOOD: GameData::foodRate += v; break;
        case EBoostType::EVENT_DISABLE:
            if (EventManager::instance) EventManager::instance->DisableEvent(whole);
            break;
        case EBoostType::BALANCE_ADD_POPULATION_GROW_RATE:
            if (ProgressController::controller) ProgressController::controller->populationGrowRate += v;
            break;
        case EBoostType::AI_INACTIVE:
            // Only the controllers with ids 1 and 2 are delayed, and an id without a controller is
            // passed over.
            for (int32_t id = 1; id <= 2; ++id)
                if (AiController* ai = RegionController::GetAiController(id)) ai->waitTime = Plus(ai->waitTime, whole);
            break;
        case EBoostType::AI_ARMIES_SABOTAGE: Sabotage(whole, Whole(b.value, 1)); break;
    }
}

// Weakens the armies of every AI whose power is above the threshold. With loss 30 and threshold
// 20, a power of 50 drops to 20, a power of 25 is removed and a power of 20 stays untouched. A
// boost without a second value has threshold 0, so every positive power is hit.
void BoostManager::Sabotage(int32_t loss, int32_t threshold) {
    const int32_t count = RegionController::GetAiCount();
    for (int32_t id = 1; id <= count; ++id) {
        AiController* ai = RegionController::GetAiController(id);
        if (!ai) continue;
        std::vector<ArmiesParam> kept;
        kept.reserve(ai->armiesParam.size());
        for (ArmiesParam p : ai->armiesParam) {
            if (p.armyPower > threshold) {
                // 64 bits and the cap below keep a negative loss, which raises the power, from
                // overflowing.
                const int64_t left = static_cast<int64_t>(p.armyPower) - loss;
                if (left <= 0) continue;  // this kind is gone
                p.armyPower = static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
            }
            kept.push_back(p);
        }
        ai->armiesParam = std::move(kept);
    }
}

void BoostManager::AddBoostToInventory(const Boost& boost) { playerDataSO->boostInventory.push_back(boost); }

void BoostManager::RemoveBoostFromInventory(const Boost& boost) {
    auto& inventory = playerDataSO->boostInventory;
    // Removes one entry at most, so further equal boosts stay in stock.
    const auto it = std::find_if(inventory.begin(), inventory.end(), [&](const Boost& x) { return SameBoost(x, boost); });
    if (it != inventory.end()) inventory.erase(it);
    services::Analytics::Instance().LogEvent("Use_boost", "type", progression::BoostTypeName(boost.type));
}

engine::ui::SpriteRef BoostManager::GetIcon(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= icons.size()) return nullptr;
    return icons[static_cast<size_t>(id)];
}

// Both CanBuyBoosts and BuyBoosts take the total from here, so the price checked is the price
// paid.
int32_t BoostManager::CartCost(const std::vector<Boost>& cart) {
    int32_t sum = 0;
    for (const Boost& boost : cart) sum = saturating::Add(sum, boost.cost);
    return sum;
}

progression::Check BoostManager::CanBuyBoosts(const std::vector<Boost>& cart, const PlayerDataSO& player) {
    if (cart.empty()) return progression::Check::Refused(engine::i18n::Tr("The cart is empty"));
    return progression::Check::Diamonds(player.diamonds(), CartCost(cart));
}

// A refused purchase leaves cart and player untouched. With a live instance the boosts go into its
// playerDataSO, while the diamonds are taken from player, so the two have to be the same record.
bool BoostManager::BuyBoosts(std::vector<Boost>& cart, PlayerDataSO& player) {
    if (!CanBuyBoosts(cart, player)) return false;
    // Taken before the cart is emptied: costs of 30 and 45 turn 100 diamonds into 25.
    const int32_t total = CartCost(cart);
    for (const Boost& boost : cart) {
        if (instance) instance->AddBoostToInventory(boost);
        else player.boostInventory.push_back(boost);
        services::Analytics::Instance().LogEvent("Buy_boost", "name", boost.name);
    }
    player.diamonds(player.diamonds() - total);
    cart.clear();
    progression::SaveLocal();  // the boosts bought, before the store shows them
    progression::UploadToCloud();
    return true;
}

bool BoostManager::Picked(const Boost& boost) {
    const auto& picked = ActiveMissionData::boosts;
    return std::find(picked.begin(), picked.end(), boost) != picked.end();
}

progression::Check BoostManager::CanPickBoost(const Boost& boost, const PlayerDataSO& player,
                                              const BoostConfigSO& config) {
    using progression::Check;
    // Comes before the limit, otherwise a full selection could not be reduced by tapping a picked
    // boost.
    if (Picked(boost)) return Check::Done();  // a second tap puts it back
    if (static_cast<int32_t>(ActiveMissionData::boosts.size()) >= config.maxActiveBoost)
        return Check::Refused(engine::i18n::TrN("Boost limit reached: {n} per mission",
                                                "Boost limit reached: {n} per mission", config.maxActiveBoost));
    const auto& inventory = player.boostInventory;
    if (std::find(inventory.begin(), inventory.end(), boost) == inventory.end())
        return Check::Refused(engine::i18n::Tr("You have none of this boost left"));
    return Check::Done();
}

// Works as a toggle, and true means only that the selection changed. The inventory is left alone
// until BoostActivation.
bool BoostManager::PickBoost(const Boost& boost, const PlayerDataSO& player, const BoostConfigSO& config) {
    if (!CanPickBoost(boost, player, config)) return false;
    if (Picked(boost)) UnpickBoost(boost);
    else ActiveMissionData::boosts.push_back(boost);
    return true;
}

// Needs no check: a boost that is not picked leaves the list as it is.
void BoostManager::UnpickBoost(const Boost& boost) {
    auto& picked = ActiveMissionData::boosts;
    if (auto it = std::find(picked.begin(), picked.end(), boost); it != picked.end()) picked.erase(it);
}
