#pragma once
// The base of the on-screen log's components. A shipped build carries no on-screen log: when
// its object wakes there, the object destroys itself. The developers' build keeps it, and so
// does a shipped build started with `realms play --debug-log`.

#include "engine/core/Component.h"

namespace Quarn::Utils::Components::Debug {

class DebugBase : public engine::Component {
public:
    // Whether this is the developers' build (the build type's compile definition).
    static bool DevBuild();
    // Whether the on-screen log stays: true in the developers' build; `--debug-log` sets it
    // before the first scene is built.
    static inline bool keep = DevBuild();

    void Awake() override;

protected:
    // True when Awake has destroyed the object; derived components do nothing more then.
    bool removed() const { return removed_; }

private:
    bool removed_ = false;
};

}  // namespace Quarn::Utils::Components::Debug
