/*
 * Passes callback values on to the animator. Both setters go through Target(), which finds the
 * animator or logs an error, in which case the call changes nothing.
 */
#include "tools/SetAnimatorParam.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Quarn::Utils::Components {

void SetAnimatorParam::Awake() {
    if (!animator) animator = GetComponent<engine::ui::Animator>();
}

engine::ui::Animator* SetAnimatorParam::Target() {
    // Repeated here because a call can come before Awake, or the animator may be added after it.
    if (!animator) animator = GetComponent<engine::ui::Animator>();
    if (!animator) engine::Debug::LogError("[SetAnimatorParam] Animator not set!!! " + gameObject()->name);
    return animator.get();
}

void SetAnimatorParam::SetParam(int i) {
    if (auto* target = Target()) target->SetInteger(paramName, i);
}

void SetAnimatorParam::SetParam(bool b) {
    if (auto* target = Target()) target->SetBool(paramName, b);
}

}  // namespace Quarn::Utils::Components
