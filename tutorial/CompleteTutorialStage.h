#pragma once
// Placed on the control that finishes one stage of the lesson. When its object has a button,
// a tap on the button completes the stage (after the button's own action, so the campaign has
// done what the tap asked before the next hint appears). A stage that asks for one of the
// player's actions names its command instead: it completes when that command is carried out
// or refused, however it was given, and a tap alone does not complete it.

#include <optional>

#include "campaign/Journal.h"
#include "engine/core/Component.h"
#include "tutorial/GameTutorialStageType.h"

class CompleteTutorialStage : public engine::Component {
public:
    GameTutorialStageType stageType = GameTutorialStageType::WELCOME;
    std::optional<CommandKind> action;

    // Logs "CompleteTutorialStage <stage>" and hands the stage to the stage machine.
    void ClickAction();

    void Awake() override;
    void OnDestroy() override;
};
