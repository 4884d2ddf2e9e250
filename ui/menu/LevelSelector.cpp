/*
 * Hands the chosen level to the campaign and requests its scene; MapController reaches it through
 * instance, which is set in Start.
 */
#include "ui/menu/LevelSelector.h"

#include "campaign/ActiveMissionData.h"
#include "engine/core/StaticReset.h"
#include "engine/core/GameObject.h"
#include "startup/SceneLoader.h"

LevelSelector* LevelSelector::instance = nullptr;
static const engine::StaticReset resetStatics("LevelSelector", [] { LevelSelector::instance = nullptr; });

void LevelSelector::Start() { instance = this; }

void LevelSelector::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelSelector::OpenLevel(int32_t id) {
    if (id < 0) return;
    // Stored before the load is requested, so the id is in place when the campaign scene comes up.
    ActiveMissionData::levelId = id;
    if (Canvas) Canvas->SetActive(false);
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("GameMap");
}
