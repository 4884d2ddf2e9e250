#pragma once
// The tutorial mission's stage machine. The scene configures one entry per stage: what to hide
// and show, and what to call, when that stage is completed, and which stage comes next. The
// control of the current stage completes it (CompleteTutorialStage); any other stage's control
// does nothing, so a new player cannot wander off the lesson.
//
// It starts at WELCOME each time the scene loads and keeps no progress: leaving the scene
// starts the lesson again.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "tutorial/GameTutorialStageType.h"

class TutorialController_GameMap : public engine::Component {
public:
    // One configured stage: what completing `tutorialStage` does.
    struct TutorialStage {
        GameTutorialStageType tutorialStage = GameTutorialStageType::WELCOME;
        GameTutorialStageType nextTutorialStage = GameTutorialStageType::FIRST_STEPS;
        std::vector<engine::Ref<engine::GameObject>> hide;  // empty references are skipped
        std::vector<engine::Ref<engine::GameObject>> show;
        std::vector<std::function<void()>> events;
    };

    static TutorialController_GameMap* instance;

    GameTutorialStageType currentStage = GameTutorialStageType::WELCOME;
    std::vector<TutorialStage> tutorialStages;
    bool firstStageComplete = false;

    // Raised after a stage was completed, with the stage now current (the hint overlay follows it).
    static engine::Event<GameTutorialStageType> E_StageChanged;

    // Completes `type` when it is the current stage; the first completion logs "Tutorial_Start".
    void StageComplete(GameTutorialStageType type);
    // Runs the current stage's entry and moves on to its next stage.
    void StageStep();
    // The first entry configured for `type`, or nullptr.
    TutorialStage* GetTutorialStage(GameTutorialStageType type);
    static void ShowGameObject(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show);

    void Awake() override;
    void OnDestroy() override;
};
