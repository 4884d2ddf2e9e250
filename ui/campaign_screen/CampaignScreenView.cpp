/*
 * Connects the campaign to its screens: it installs itself as the CampaignView and passes each
 * call on to the screen concerned. Screens are looked up at the time of the call, through their
 * static instances or by object name, so a screen that is absent simply misses that update. In the
 * other direction, a change of the year result setting is passed to ProgressController. Awake and
 * OnDestroy pair the installation and the event subscription.
 */
#include "ui/campaign_screen/CampaignScreenView.h"

#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "engine/core/GameObject.h"
#include "ui/campaign_screen/RegionAction.h"
#include "ui/SettingController.h"
#include "ui/campaign_screen/ShowLevelRezult.h"
#include "ui/campaign_screen/ShowRegionHint.h"
#include "ui/campaign_screen/ShowYearRezult.h"
#include "ui/campaign_screen/UpdateUiInfo.h"

void CampaignScreenView::Awake() {
    CampaignView::Install(this);
    SettingController::E_ShowYearRezultChange.Add(this, &CampaignScreenView::SettingChanged);
    SettingChanged();  // the year cycle may have been made before the screen
}

void CampaignScreenView::OnDestroy() {
    // The event is static, so the handler must be removed before this object goes away.
    SettingController::E_ShowYearRezultChange.Remove(this, &CampaignScreenView::SettingChanged);
    CampaignView::Uninstall(this);
}

void CampaignScreenView::SettingChanged() {
    // The event carries no value; the controller is only told to update. Without a controller the
    // change is skipped here, and the setting can still be read later through
    // ShowsEveryYearResult.
    if (ProgressController::controller) ProgressController::controller->UpdateShowYearRezult();
}

void CampaignScreenView::YearResult(int32_t gold, int32_t wood, int32_t iron, int32_t food, int32_t people,
                                    int32_t eventId) {
    if (!ShowYearRezult::instance) return;
    ShowYearRezult::instance->ShowRezult(gold, wood, iron, food, people);
    ShowYearRezult::instance->ShowEventData(eventId);
}

bool CampaignScreenView::ShowsEveryYearResult() const {
    // Without a SettingController the answer is true, which differs from the setting's shipped
    // value of false.
    return SettingController::controller ? SettingController::controller->showYearRezult() : true;
}

void CampaignScreenView::LevelResult(bool victory, int32_t gems) {
    if (ShowLevelRezult::instance) ShowLevelRezult::instance->ShowRezult(victory, gems);
}

void CampaignScreenView::RegionHint(Region* region) {
    // The purchase canvas offers for the region last tapped.
    if (RegionAction::regionAction) RegionAction::regionAction->activeRegion = region;
    // The region is stored before the hint opens, so the purchase canvas already refers to the
    // tapped region once the buttons appear.
    if (ShowRegionHint::instance) ShowRegionHint::instance->ShowInteractRegion(region);
}

void CampaignScreenView::HideRegionHints() {
    if (ShowRegionHint::instance) ShowRegionHint::instance->HideRegionHints();
}

void CampaignScreenView::ArmySlots(Region* region) {
    if (ShowRegionHint::instance) ShowRegionHint::instance->UpdateArmySlots(region);
}

void CampaignScreenView::ProductionChanged() {
    // The information panel sits with the upgrades' buyer.
    engine::GameObject* go = engine::GameObject::Find("UpdateController");
    // Both the object and its component may be missing; either case leaves `info` null and skips
    // the redraw.
    if (UpdateUiInfo* info = go ? go->GetComponent<UpdateUiInfo>() : nullptr) info->UpdateUI();
}
