#include "campaign/UpdateController.h"

#include "campaign/ArmiesManager.h"
#include "campaign/GameData.h"
#include "campaign/UpdateBtnScript.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/UpdateUiInfo.h"

void UpdateController::BuyUpdate(UpdateBtnScript* btn) {
    if (!btn) return;
    if (isEnoughResources(btn)) {
        takeResources(btn);
        switch (btn->type) {
            case EFactoryType::GOLD:
                GameData::goldRate += btn->addRate;
                GameData::goldFactory.emplace_back(btn->type, btn->baseProduction);
                break;
            case EFactoryType::WOOD:
                GameData::woodRate += btn->addRate;
                GameData::woodFactory.emplace_back(btn->type, btn->baseProduction);
                break;
            case EFactoryType::IRON:
                GameData::ironRate += btn->addRate;
                GameData::ironFactory.emplace_back(btn->type, btn->baseProduction);
                break;
            case EFactoryType::FOOD:
                GameData::foodRate += btn->addRate;
                GameData::foodFactory.emplace_back(btn->type, btn->baseProduction);
                break;
        }
    } else {
        engine::Debug::Log("Недостаточно ресурсов!");
    }
    if (UpdateUiInfo* info = gameObject()->GetComponent<UpdateUiInfo>()) info->UpdateUI();
}

bool UpdateController::isEnoughResources(const UpdateBtnScript* btn) const {
    return btn && ArmiesManager::IsEnoughResources(btn->Value);
}

void UpdateController::takeResources(const UpdateBtnScript* btn) {
    if (btn) ArmiesManager::TakeResources(btn->Value);
}
