/*
 * Raises the player's armies and works on the four mission stocks that pay for them. A tap passes
 * through CreateArmies to the Raise command, while the price helpers walk a list of costs and map
 * each kind to its GameData accessors. Other code reaches the component through the static
 * instance.
 */
#include "campaign/ArmiesManager.h"

#include "campaign/Commands.h"
#include "campaign/Region.h"
#include "campaign/GameData.h"
#include "campaign/Saturating.h"
#include "campaign/RegionController.h"
#include "engine/core/StaticReset.h"

ArmiesManager* ArmiesManager::instance = nullptr;
static const engine::StaticReset resetStatics("ArmiesManager", [] { ArmiesManager::instance = nullptr; });

namespace {
// The stock of a kind as a getter and setter pair; false for a value of no kind.
bool Stock(EFactoryType type, int32_t (**get)(), void (**set)(int32_t)) {
    // The pointer types pick the overload: the same name yields the reader for get and the writer
    // for set.
    switch (type) {
        case EFactoryType::GOLD: *get = &GameData::Gold; *set = &GameData::Gold; return true;
        case EFactoryType::WOOD: *get = &GameData::Wood; *set = &GameData::Wood; return true;
        case EFactoryType::IRON: *get = &GameData::Iron; *set = &GameData::Iron; return true;
        case EFactoryType::FOOD: *get = &GameData::Food; *set = &GameData::Food; return true;
    }
    return false;
}
}  // namespace

void ArmiesManager::Awake() { instance = this; }

void ArmiesManager::OnDestroy() {
    // A newer manager may already have taken the pointer, and must keep it.
    if (instance == this) instance = nullptr;
}

const ArmiesConfig* ArmiesManager::GetArmiesConfig(ArmiesType armiesType) const {
    if (!armiesConfig) return nullptr;
    for (const ArmiesConfig& c : armiesConfig->armiesConfigs)
        if (c.armiesType == armiesType) return &c;
    return nullptr;
}

bool ArmiesManager::IsEnoughResources(const std::vector<cost>& Value) {
    return static_cast<bool>(commands::Afford(Value));
}

// Does not check the stocks first. Each entry reads its stock afresh, so two gold entries of 30
// and 20 take 50 together.
void ArmiesManager::TakeResources(const std::vector<cost>& Value) {
    for (const cost& c : Value) {
        int32_t (*get)() = nullptr;
        void (*set)(int32_t) = nullptr;
        if (Stock(c.Type, &get, &set)) set(saturating::Sub(get(), c.value));
    }
}

void ArmiesManager::CreateArmies(ArmiesType armiesType) {
    Region* region = RegionController::controller ? RegionController::controller->activeRegion.get() : nullptr;
    if (!region) return;
    commands::Raise(region, region->GetFreeArmyPoint(), armiesType);
}
