#pragma once
// Puts the lesson's stage controls on the screen's own controls. A stage names its control by
// a path of object names ("Canvas_YearResult/Button_Continue": the first found anywhere in the
// loaded scenes, hidden or not, each next one anywhere beneath the one before), and the binder
// places a CompleteTutorialStage on it: a button completes the stage when tapped. A slider
// completes it when it is moved to a value its stage accepts (a low or a high offer).
//
// Controls that appear later (the map's regions, placed once the mission's balance is read)
// are bound as soon as they exist; a control still missing a while after its stage came up
// is reported once.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "campaign/Journal.h"
#include "engine/core/Component.h"
#include "tutorial/GameTutorialStageType.h"

namespace engine {
class GameObject;
}

class TutorialStageBinder : public engine::Component {
public:
    struct Binding {
        GameTutorialStageType stage = GameTutorialStageType::WELCOME;
        std::string path;
        // For a slider: whether a value completes the stage (none: any change does).
        std::function<bool(float)> accepts;
        // The player's command that completes the stage, for a control that gives one.
        std::optional<CommandKind> action;
        bool bound = false;
        int missingFrames = 0;  // while its stage is current
    };
    std::vector<Binding> bindings;
    int reportAfterFrames = 30;

    // The object at `path`, hidden or not, or nullptr.
    static engine::GameObject* FindAnywhere(const std::string& path);
    // Binds what can be bound now; true when nothing is left.
    bool BindPending();
    bool allBound() const;

    void Start() override;
    void LateUpdate() override;

private:
    bool Bind(const std::function<bool(const Binding&)>& which);
};
