#pragma once
// Keeps its object alive across scene changes: when it wakes it lifts the object to the top of
// its scene, marks it to survive loads and then runs `callOnMove`.
//
// Scene builders and prefabs set the fields before it wakes (they build inside an AwakeBatch);
// code that adds it by hand elsewhere sets them while the object is still inactive.

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Quarn::Utils::Components::SceneManagment {

class KeepAcrossScenes : public engine::Component {
public:
    engine::SceneEvent<> callOnMove;

    void Awake() override;
};

}  // namespace Quarn::Utils::Components::SceneManagment
