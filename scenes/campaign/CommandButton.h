#pragma once
// A button that gives one of the player's commands draws enabled exactly while the command's
// check allows it, and a tap on it while disabled shows the check's reason ("Not enough
// wood: 40 more needed"). The screen asks the campaign's own check, never a rule of its own.

#include <functional>
#include <string>

#include "campaign/Commands.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}

namespace scenes::campaign {

class CommandButton : public engine::Component {
public:
    std::function<Verdict()> check;

    // The reason of the last refusal, empty while allowed.
    const std::string& reason() const { return reason_; }

    void Start() override;
    void LateUpdate() override;

private:
    std::string reason_;
};

// Puts a CommandButton with this check on the button's object.
CommandButton* GuardByCheck(engine::ui::Button* button, std::function<Verdict()> check);

}  // namespace scenes::campaign
