#include "tools/console/DebugBase.h"

#include "engine/core/StaticReset.h"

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

// Whether the debug tools stay is the build's choice or the --debug-log switch's: the front end's,
// so a relaunch keeps it.
static const engine::StaticReset resetStatics(
    "DebugBase",
    [] { Quarn::Utils::Components::Debug::DebugBase::keep = Quarn::Utils::Components::Debug::DebugBase::DevBuild(); },
    engine::StaticReset::Stage::Platform);
