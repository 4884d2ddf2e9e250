#pragma once
// Lets a scene callback list (a slider, a toggle) drive one animation parameter. When no
// animator is set, the animator on the same object is used.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

namespace Quarn::Utils::Components {

class SetAnimatorParam : public engine::Component {
public:
    std::string paramName;
    engine::Ref<engine::ui::Animator> animator;

    // Sets the integer parameter `paramName` to i.
    void SetParam(int i);
    // Sets the bool parameter `paramName` to b.
    void SetParam(bool b);

    void Awake() override;

private:
    engine::ui::Animator* Target();
};

}  // namespace Quarn::Utils::Components
