/*
 * Applies one test in two places, at the tap itself and to the button's look each frame, so the
 * two agree.
 */
#include "ui/campaign_screen/EndYearButton.h"

#include "campaign/Commands.h"
#include "campaign/ProgressController.h"
#include "engine/ui/Button.h"
#include "ui/campaign_screen/ShowYearRezult.h"

// A scene without a result screen lets the tap through.
bool EndYearButton::TakesTap() { return !(ShowYearRezult::instance && ShowYearRezult::instance->IsShown()); }

void EndYearButton::Tap() {
    if (!TakesTap() || !ProgressController::controller) return;
    commands::Execute(commands::EndYear{});
    if (button) button->interactable = TakesTap();  // the result may have opened this very tap
}

void EndYearButton::Update() {
    if (button) button->interactable = TakesTap();
}
