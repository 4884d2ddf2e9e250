/*
 * Requests the active scene again from the scene manager, and does nothing when no scene is
 * active.
 */
#include "startup/SceneManagment/ReloadScene.h"

#include "engine/core/Scene.h"

namespace Quarn::Utils::Components::SceneManagment {

void ReloadScene::Reload() {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active) engine::SceneManager::LoadScene(active->name());
}

}  // namespace Quarn::Utils::Components::SceneManagment
