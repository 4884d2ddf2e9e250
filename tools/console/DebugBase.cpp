#include "tools/console/DebugBase.h"

#include "engine/core/GameObject.h"

namespace Quarn::Utils::Components::Debug {

bool DebugBase::DevBuild() {
#ifdef REALMS_DEV_BUILD
    return true;
#else
    return false;
#endif
}

void DebugBase::Awake() {
    if (keep) return;
    removed_ = true;
    engine::GameObject::Destroy(gameObject());
}

}  // namespace Quarn::Utils::Components::Debug
