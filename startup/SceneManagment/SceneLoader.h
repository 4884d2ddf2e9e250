#pragma once
// The library's scene loader, distinct from the game's: Init() begins an asynchronous load of
// the scene at build position sceneIndex (its registration order), replacing the current
// scenes or added to them.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "tools/IInitable.h"

namespace Quarn::Utils::Components::SceneManagment {

class SceneLoader : public engine::Component, public IInitable {
public:
    int sceneIndex = 0;  // not negative
    engine::LoadSceneMode loadSceneMode = engine::LoadSceneMode::Single;

    void Init() override;
};

}  // namespace Quarn::Utils::Components::SceneManagment
