#pragma once
// Fires a scene-configured callback list (and an optional code callback) at chosen points of its
// object's life and of every frame, so a scene can wire behaviour without new code.
//
// At each point whose flag is set, `call` runs first and then `onEvent`. The lifecycle points
// follow the engine's hooks: Created = Awake, Enabled = OnEnable, Started = Start,
// Disabled = OnDisable, Destroyed = OnDestroy; FixedStep = FixedUpdate, EveryFrame = Update and
// AfterFrame = LateUpdate (the last per-frame call the engine makes, after every Update).
//
// Scene builders and prefabs set the fields before it wakes (they build inside an AwakeBatch);
// code that adds it by hand elsewhere sets them while the object is still inactive.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "tools/EventFunctions.h"

namespace Quarn::Utils::Components {

class OnEventFunctionComponent : public engine::Component {
public:
    std::function<void()> onEvent;  // may be empty
    EventFunctions callAt = EventFunctions::Started;
    EventFunctionsUpdates callIn = EventFunctionsUpdates::None;
    engine::SceneEvent<> call;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void FireAt(EventFunctions point);
    void FireIn(EventFunctionsUpdates point);
    void Fire();
};

}  // namespace Quarn::Utils::Components
