#pragma once
// Loads the active scene again by its name, replacing it: no loading screen and no reset of the
// campaign state (the game's SceneLoader does both).

#include "engine/core/Component.h"

namespace Quarn::Utils::Components::SceneManagment {

class ReloadScene : public engine::Component {
public:
    void Reload();
};

}  // namespace Quarn::Utils::Components::SceneManagment
