#pragma once
// Turns the engine's frame calls into static events for code that does not live on a scene
// object. One shared instance exists per process: reading `instance()` creates it on demand on
// an object named "[NonMonobehEvents]" that survives scene changes.
//
// Only the registered instance raises the events, so a stray copy in a scene never doubles
// them: OnStart on its first frame, OnUpdate every frame, OnAfterFrame after every frame (from
// LateUpdate, the engine's last per-frame call), OnFixedStep every fixed step and
// OnHostDestroyed when it is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "tools/IInitable.h"

namespace Quarn::Utils::Components {

class NonMonobehEvents : public engine::Component, public IInitable {
public:
    static engine::Event<> OnStart;
    static engine::Event<> OnUpdate;
    static engine::Event<> OnAfterFrame;
    static engine::Event<> OnFixedStep;
    static engine::Event<> OnHostDestroyed;

    // The shared instance, created when there is none yet.
    static NonMonobehEvents* instance();
    static void instance(NonMonobehEvents* value);

    // A new kept object "[NonMonobehEvents]" whose component becomes the instance.
    static NonMonobehEvents* CreateInstance();

    // Makes sure the instance exists and removes this object when it is not the instance's.
    void Init() override;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    bool IsInstance() const;
    static engine::Ref<NonMonobehEvents> instance_;
};

}  // namespace Quarn::Utils::Components
