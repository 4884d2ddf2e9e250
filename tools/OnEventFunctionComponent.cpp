/*
 * Funnels the engine's hooks into Fire() through two flag tests: FireAt checks the lifecycle
 * points in callAt, FireIn the recurring ones in callIn. With the default flags only Start passes
 * its test, so the callbacks run once.
 */
#include "tools/OnEventFunctionComponent.h"

namespace Quarn::Utils::Components {

void OnEventFunctionComponent::Awake() { FireAt(EventFunctions::Created); }
void OnEventFunctionComponent::OnEnable() { FireAt(EventFunctions::Enabled); }
void OnEventFunctionComponent::Start() { FireAt(EventFunctions::Started); }
void OnEventFunctionComponent::OnDisable() { FireAt(EventFunctions::Disabled); }
void OnEventFunctionComponent::OnDestroy() { FireAt(EventFunctions::Destroyed); }
void OnEventFunctionComponent::FixedUpdate() { FireIn(EventFunctionsUpdates::FixedStep); }
void OnEventFunctionComponent::Update() { FireIn(EventFunctionsUpdates::EveryFrame); }
void OnEventFunctionComponent::LateUpdate() { FireIn(EventFunctionsUpdates::AfterFrame); }

void OnEventFunctionComponent::FireAt(EventFunctions point) {
    if (HasFlag(callAt, point)) Fire();
}

void OnEventFunctionComponent::FireIn(EventFunctionsUpdates point) {
    if (HasFlag(callIn, point)) Fire();
}

void OnEventFunctionComponent::Fire() {
    call.Invoke();
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (onEvent) onEvent();
}

}  // namespace Quarn::Utils::Components
