#include "tools/console/FilterButtonScript.h"

#include "tools/console/LogController.h"

// After every component of the console has woken, so the list is there to ask.
void FilterButtonScript::Start() { SetColor(); }

void FilterButtonScript::ClickAction() {
    if (LogController::instance) LogController::instance->FilterClick(type);
    SetColor();
}

void FilterButtonScript::SetColor() {
    engine::ui::Image* target = image ? image.get() : GetComponent<engine::ui::Image>();
    if (!target) return;
    const bool on = LogController::instance && LogController::instance->GetFilterState(type);
    target->color = on ? kOn : kOff;
}
