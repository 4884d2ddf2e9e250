#pragma once
// The lesson of the tutorial mission, step by step: what each hint says and which control of
// the campaign screen completes its stage, on the lesson's map (First Fields: home Wolfholt at
// the bottom, Stagworth beside it held by a rival, free land up to the rival's Coldhaven).
//
// BuildLesson configures the stage machine from it: completing a stage hides its hint, shows
// the next one and fires the stage's events.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "campaign/Journal.h"
#include "engine/core/GameObject.h"
#include "tutorial/GameTutorialStageType.h"

class TutorialController_GameMap;

namespace scenes::tutorial {

// The texts are in the player's language, as the hints show them.
struct LessonStep {
    GameTutorialStageType stage;
    std::string text;
    // The control that completes the stage (a path for TutorialStageBinder); empty: a note
    // with its own button labelled `next`.
    std::string control;
    std::string next;
    // For a slider: the offers that complete the stage, in gold.
    std::function<bool(int gold)> offer;
    // For a control that gives one of the player's commands: the stage completes when the
    // command is carried out or refused, not at the tap.
    std::optional<CommandKind> action;
    // For a note about a panel on the screen: the panel (a path), which the note stands clear
    // of (TutorialHint::about).
    std::string about;
};

// Every stage from WELCOME to GRAB_REGION_ENDYEAR_4, in order, in the player's language.
std::vector<LessonStep> Lesson();

// The map's regions the lesson uses, by index of the lesson map's region list.
struct LessonRegions {
    static constexpr int home = 5;       // Wolfholt (Region_6)
    static constexpr int toBuy = 6;      // Stagworth (Region_7)
};

// The controller with one entry per step, the hints under `overlay` (the first shown), the
// binder for the controls; `events` run when their stage is completed.
TutorialController_GameMap* BuildLesson(engine::GameObject* overlay,
                                        const std::map<GameTutorialStageType, std::vector<std::function<void()>>>& events);

}  // namespace scenes::tutorial
