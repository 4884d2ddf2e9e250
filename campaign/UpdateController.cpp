/*
 * Sells a production upgrade: the whole price is checked, then taken, and only then do the rate
 * and the factory list grow. ArmiesManager does both the check and the payment. The order matters
 * because takeResources makes no check of its own.
 */
#include "campaign/UpdateController.h"

#include "campaign/ArmiesManager.h"
#include "campaign/CampaignRules.h"
#include "campaign/GameData.h"
#include "campaign/UpdateBtnScript.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/UpdateUiInfo.h"

void UpdateController::BuyUpdate(UpdateBtnScript* btn) {
    if (!btn) return;
    if (isEnoughResources(btn)) {
        takeResources(btn);
        CampaignRules::RaiseRate(btn->type, btn->addRate);
        // The kind that selects the list is also given to the new factory, so the two agree.
        switch (btn->type) {
            case EFactoryType::GOLD: GameData::goldFactory.emplace_back(btn->type, btn->baseProduction); break;
            case EFactoryType::WOOD: GameData::woodFactory.emplace_back(btn->type, btn->baseProduction); break;
            case EFactoryType::IRON: GameData::ironFactory.emplace_back(btn->type, btn->baseProduction); break;
            case EFactoryType::FOOD: GameData::foodFactory.emplace_back(btn->type, btn->baseProduction); break;
        }
    } else {
        engine::Debug::Log("Недостаточно ресурсов!");
    }
    // Reached after a refusal too, so the panel is refreshed on either outcome.
    if (UpdateUiInfo* info = gameObject()->GetComponent<UpdateUiInfo>()) info->UpdateUI();
}

bool UpdateController::isEnoughResources(const UpdateBtnScript* btn) const {
    return btn && ArmiesManager::IsEnoughResources(btn->Value);
}

void UpdateController::takeResources(const UpdateBtnScript* btn) {
    if (btn) ArmiesManager::TakeResources(btn->Value);
}
