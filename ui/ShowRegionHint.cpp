#include "ui/ShowRegionHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

ShowRegionHint* ShowRegionHint::instance = nullptr;
static const engine::StaticReset resetStatics("ShowRegionHint", [] { ShowRegionHint::instance = nullptr; });

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ShowRegionHint::ShowInteractRegion(Region* /*region*/) {
    Show(regionInteractionButtons, true);
    Show(RegInfo, true);
}

void ShowRegionHint::HideRegionHints() {
    Show(regionInteractionButtons, false);
    Show(RegInfo, false);
}

void ShowRegionHint::UpdateArmySlots(Region* /*region*/) {
    // The slot buttons show the region's armies once the region hint screen draws them.
}

void ShowRegionHint::Start() {
    instance = this;
    HideRegionHints();
}

void ShowRegionHint::OnDestroy() {
    if (instance == this) instance = nullptr;
}
