/*
 * Carries out the purchase a button asks for and reports the result to the campaign view.
 * BuyUpdate goes through the commands, while isEnoughResources and takeResources give a separate
 * check and payment for a button's price.
 */
#include "campaign/UpdateController.h"

#include "campaign/ArmiesManager.h"
#include "campaign/CampaignView.h"
#include "campaign/Commands.h"
#include "campaign/UpdateBtnScript.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void UpdateController::BuyUpdate(UpdateBtnScript* btn) {
    if (!btn) return;
    // A button made from the balance names its upgrade there; an authored one brings its own.
    const Verdict bought = btn->index >= 0 ? commands::Execute(commands::BuyUpgrade{btn->type, btn->index})
                                           : commands::ExecuteUpgrade(btn->type, btn->Params());
    // A refused purchase is only logged; the view is told of a change in either case.
    if (!bought) engine::Debug::Log("Недостаточно ресурсов!");
    CampaignView::Current().ProductionChanged();
}

bool UpdateController::isEnoughResources(const UpdateBtnScript* btn) const {
    return btn && static_cast<bool>(btn->Check());
}

// Hands the price straight to ArmiesManager, without calling isEnoughResources first.
void UpdateController::takeResources(const UpdateBtnScript* btn) {
    if (btn) ArmiesManager::TakeResources(btn->Value);
}
