/*
 * Turns the slider's fraction into a gold offer, worked out afresh from the current stock whenever
 * it is asked for, so the label and the purchase share one formula.
 */
#include "ui/campaign_screen/RegionAction.h"

#include <string>

#include "campaign/GameData.h"
#include "campaign/Region.h"
#include "campaign/Saturating.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "ui/PanelMotion.h"

RegionAction* RegionAction::regionAction = nullptr;
static const engine::StaticReset resetStatics("RegionAction", [] { RegionAction::regionAction = nullptr; });

void RegionAction::Awake() { regionAction = this; }

// The region hint shows the canvas when the player chooses to buy.
void RegionAction::Start() { gameObject()->SetActive(false); }

void RegionAction::OnDestroy() {
    if (regionAction == this) regionAction = nullptr;
}

// A slider at 0.5 with 75 gold gives 37.5, truncated to 37.
int32_t RegionAction::GetGold() const {
    const float fraction = slider ? slider->value() : 0.0f;
    return saturating::Truncate(fraction * static_cast<float>(GameData::Gold()));
}

void RegionAction::UpdateGold() {
    if (text_gold) text_gold->text = engine::i18n::Tr("Gold: {n}", {{"n", engine::i18n::Number(GetGold())}});
}

void RegionAction::HideCanvas() {
    // Back to 0, so the last region's offer does not carry over to the next opening.
    if (slider) slider->value(0);
    PanelMotion::SetShown(gameObject(), false);
}
