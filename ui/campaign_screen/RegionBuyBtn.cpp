/*
 * Passes the offer and the last tapped region to the region controller, then waits for its failure
 * event to show the refusal. The tint handler is subscribed only while that notice is up.
 */
#include "ui/campaign_screen/RegionBuyBtn.h"

#include "campaign/Region.h"
#include "ui/campaign_screen/RegionAction.h"
#include "campaign/RegionController.h"
#include "ui/ShowPopup.h"

void RegionBuyBtn::Awake() { RegionController::E_FailedByRegion.Add(this, &RegionBuyBtn::ShowHint); }

void RegionBuyBtn::OnDestroy() {
    RegionController::E_FailedByRegion.Remove(this, &RegionBuyBtn::ShowHint);
    // The button may go while the notice is still open, so both subscriptions end here.
    ShowPopup::E_TintClick.Remove(this, &RegionBuyBtn::HideHint);
}

void RegionBuyBtn::BuyAction() {
    RegionAction* action = RegionAction::regionAction;
    if (!action || !RegionController::controller) return;
    RegionController::controller->BuyRegion(action->activeRegion.get(), action->GetGold());
}

void RegionBuyBtn::ShowHint() {
    ShowPopup::DiplomationFail();
    // Removing first keeps a single subscription when refusals repeat.
    ShowPopup::E_TintClick.Remove(this, &RegionBuyBtn::HideHint);
    ShowPopup::E_TintClick.Add(this, &RegionBuyBtn::HideHint);
}

void RegionBuyBtn::HideHint() {
    ShowPopup::E_TintClick.Remove(this, &RegionBuyBtn::HideHint);
    ShowPopup::HideDiplomationFail();
}
