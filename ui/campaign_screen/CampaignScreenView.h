#pragma once
// The campaign screen as the campaign's view (campaign/CampaignView.h): placed with the
// screen, it installs itself and hands each of the campaign's calls to the part that shows
// it (the year and level results, the region hint with its purchase canvas and slot buttons,
// the information panel), and reports the player's year-result setting, following it as it
// changes.

#include "campaign/CampaignView.h"
#include "engine/core/Component.h"

class CampaignScreenView : public engine::Component, public CampaignView {
public:
    void YearResult(int32_t gold, int32_t wood, int32_t iron, int32_t food, int32_t people, int32_t eventId) override;
    bool ShowsEveryYearResult() const override;
    void LevelResult(bool victory, int32_t gems) override;
    void RegionHint(Region* region) override;
    void HideRegionHints() override;
    void ArmySlots(Region* region) override;
    void ProductionChanged() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void SettingChanged();
};
