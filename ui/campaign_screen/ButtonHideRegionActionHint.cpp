/*
 * Forwards the button's action to the current ShowRegionHint, if any.
 */
#include "ui/campaign_screen/ButtonHideRegionActionHint.h"

#include "ui/campaign_screen/ShowRegionHint.h"

void ButtonHideRegionActionHint::Hide() {
    if (ShowRegionHint::instance) ShowRegionHint::instance->HideRegionHints();
}
