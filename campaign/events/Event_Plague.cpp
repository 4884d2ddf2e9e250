/*
 * Hands the loss to LosePopulation; without a ProgressController there is no threshold to compare
 * with, so the event is unavailable.
 */
#include "campaign/events/Event_Plague.h"

#include "campaign/events/EventMath.h"

void Event_Plague::ActivateEvent() {
    LosePopulation(GetEventValue());
}

bool Event_Plague::IsAvableEvent() {
    const ProgressController* progress = ProgressController::controller;
    return progress && static_cast<float>(Population()) > progress->populationForOneGoldRate * 0.5f;
}
