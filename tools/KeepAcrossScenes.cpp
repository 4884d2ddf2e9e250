#include "tools/KeepAcrossScenes.h"

#include "engine/core/GameObject.h"

namespace Quarn::Utils::Components::SceneManagment {

void KeepAcrossScenes::Awake() {
    // Only a top-level object can be kept, so leave the parent first.
    gameObject()->SetParent(nullptr);
    engine::GameObject::DontDestroyOnLoad(gameObject());
    callOnMove.Invoke();
}

}  // namespace Quarn::Utils::Components::SceneManagment
