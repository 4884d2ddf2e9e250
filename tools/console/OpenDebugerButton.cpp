/*
 * Passes a tap's index to the OpenDebuger instance, if one exists.
 */
#include "tools/console/OpenDebugerButton.h"

#include "tools/console/OpenDebuger.h"

void OpenDebugerButton::ClickAction() {
    if (OpenDebuger::instance) OpenDebuger::instance->SetCheck(index);
}
