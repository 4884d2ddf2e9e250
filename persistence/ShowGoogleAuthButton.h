#pragma once
// The sign-in button of a menu screen. Its panel shows while cloud saving is off. A press
// turns cloud saving on and watches the sign-in for up to ten seconds (a check at once, then
// every half second, twenty checks); presses while it watches do nothing. When the watch ends
// the panel shows exactly when the user is not signed in.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class ShowGoogleAuthButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> buttonPanel;
    bool waitResult = false;

    void Awake() override;
    // The button's action.
    void Auth();

private:
    engine::Routine WatchSignIn();
    void ShowPanel(bool show);
};
