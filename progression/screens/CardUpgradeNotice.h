#pragma once
// Says why an upgrade did not happen: a caption under the upgrade button that shows the
// reason of the upgrade's check for two seconds (too few diamonds is the one refusal a player
// can meet, since the button only shows for a card with the cards it needs).

#include "campaign/ArmiesType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

class CardUpgradeNotice : public engine::Component {
public:
    static constexpr float kShownSeconds = 2.0f;
    engine::Ref<engine::ui::Text> text;

    void Failed(ArmiesType kind);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::RoutineHandle hide_;
};
