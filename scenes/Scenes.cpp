#include "scenes/Scenes.h"

#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/Scene.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::Register("Title", BuildTitle);
}

}  // namespace scenes
