/*
 * Asks the CanvasSwitcher, when present, to open this button's type.
 */
#include "tools/console/PanelButton.h"

#include "tools/console/CanvasSwitcher.h"

void PanelButton::ClickAction() {
    if (CanvasSwitcher::instance) CanvasSwitcher::instance->OpenCanvas(type);
}
