/*
 * Reports a lesson stage as complete on a button tap or an executed command, with action choosing
 * which of the two counts.
 */
#include "tutorial/CompleteTutorialStage.h"

#include "campaign/Commands.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialController_GameMap.h"

void CompleteTutorialStage::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        // The listener stays on the button, so it holds a Ref and checks that this component still
        // exists.
        engine::Ref<CompleteTutorialStage> self(this);
        button->onClick.AddListener([self] {
            if (self && !self->action) self->ClickAction();
        });
    }
    commands::E_Executed.Add(this, [this](const JournalEntry& entry) {
        if (action && entry.kind == *action) ClickAction();
    });
}

// The handler captures this, so it must not stay subscribed once the component is gone.
void CompleteTutorialStage::OnDestroy() { commands::E_Executed.Remove(this); }

void CompleteTutorialStage::ClickAction() {
    engine::Debug::Log("CompleteTutorialStage " + ToString(stageType));
    if (!TutorialController_GameMap::instance) {
        engine::Debug::LogError("[CompleteTutorialStage] TutorialController_GameMap not set!!!");
        return;
    }
    TutorialController_GameMap::instance->StageComplete(stageType);
}
