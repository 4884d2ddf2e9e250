#pragma once
// Placed on the control that finishes one stage of the lesson. When its object has a button,
// a tap on the button completes the stage (after the button's own action, so the campaign has
// done what the tap asked before the next hint appears).

#include "engine/core/Component.h"
#include "tutorial/GameTutorialStageType.h"

class CompleteTutorialStage : public engine::Component {
public:
    GameTutorialStageType stageType = GameTutorialStageType::WELCOME;

    // Logs "CompleteTutorialStage <stage>" and hands the stage to the stage machine.
    void ClickAction();

    void Awake() override;
};
