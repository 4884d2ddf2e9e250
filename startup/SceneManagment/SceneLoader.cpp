/*
 * Refuses a negative scene index with a logged error; otherwise it starts the load and returns
 * without waiting for it.
 */
#include "startup/SceneManagment/SceneLoader.h"

#include "engine/core/Debug.h"

namespace Quarn::Utils::Components::SceneManagment {

void SceneLoader::Init() {
    if (sceneIndex < 0) {
        engine::Debug::LogError("[SceneLoader] sceneIndex must not be negative: " + std::to_string(sceneIndex));
        return;
    }
    engine::SceneManager::LoadSceneAsync(sceneIndex, loadSceneMode);
}

}  // namespace Quarn::Utils::Components::SceneManagment
