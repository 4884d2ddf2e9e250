/*
 * Registers the first manager to awake as the instance and reads the lesson flag from its player
 * data.
 */
#include "tutorial/TutorialManager.h"

#include "engine/core/StaticReset.h"

TutorialManager* TutorialManager::instance = nullptr;
static const engine::StaticReset resetStatics("TutorialManager", [] { TutorialManager::instance = nullptr; });

void TutorialManager::Awake() {
    if (!instance) instance = this;
}

void TutorialManager::OnDestroy() {
    // A duplicate that never registered must not clear the pointer.
    if (instance == this) instance = nullptr;
}

bool TutorialManager::GetIsTutorialComplete() const {
    return playerDataSO ? playerDataSO->tutorialComplete : PlayerDataSO::Shared().tutorialComplete;
}
