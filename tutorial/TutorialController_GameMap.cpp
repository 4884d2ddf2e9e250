/*
 * Runs the lesson as a chain of configured stages. A control reports its stage to StageComplete,
 * which accepts only the current one, and StageStep then applies that stage's changes and moves on
 * to the stage it names as next. Listeners of E_StageChanged receive the new stage.
 */
#include "tutorial/TutorialController_GameMap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "services/analytics/Analytics.h"

TutorialController_GameMap* TutorialController_GameMap::instance = nullptr;
engine::Event<GameTutorialStageType> TutorialController_GameMap::E_StageChanged;
// Being static, the event would otherwise keep its listeners from one controller to the next.
static const engine::StaticReset resetStatics("TutorialController_GameMap", [] {
    TutorialController_GameMap::instance = nullptr;
    TutorialController_GameMap::E_StageChanged.Clear();
});

void TutorialController_GameMap::Awake() {
    if (instance && instance != this) {
        engine::Debug::LogError("TutorialController_GameMap instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
}

void TutorialController_GameMap::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TutorialController_GameMap::StageComplete(GameTutorialStageType type) {
    // A tap out of turn, or a second tap on a finished stage, is ignored.
    if (type != currentStage) return;
    // The start is reported once per controller, at the first accepted stage.
    if (!firstStageComplete) {
        firstStageComplete = true;
        services::Analytics::Instance().LogEvent("Tutorial_Start");
    }
    StageStep();
}

void TutorialController_GameMap::StageStep() {
    TutorialStage* stage = GetTutorialStage(currentStage);
    if (!stage) {
        // The lesson stops here rather than skipping ahead to a stage nobody set up.
        engine::Debug::LogError("[TutorialController_GameMap] No stage configured for " + ToString(currentStage));
        return;
    }
    // Copied: an event may load another scene and take this controller with it.
    const TutorialStage step = *stage;
    // Hiding comes first, so an object in both lists ends up shown.
    ShowGameObject(step.hide, false);
    ShowGameObject(step.show, true);
    for (const auto& fire : step.events)
        if (fire) fire();
    // The stage moves on only after the events, so an event that reports the next stage straight
    // away is still out of turn and is ignored.
    currentStage = step.nextTutorialStage;
    E_StageChanged.Invoke(currentStage);
}

// The first match wins if a stage is configured twice. The result points into tutorialStages, so
// changing that list can invalidate it.
TutorialController_GameMap::TutorialStage* TutorialController_GameMap::GetTutorialStage(GameTutorialStageType type) {
    for (auto& stage : tutorialStages)
        if (stage.tutorialStage == type) return &stage;
    return nullptr;
}

void TutorialController_GameMap::ShowGameObject(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
    for (const auto& go : objects)
        if (go) go->SetActive(show);
}
