#pragma once
// A prefab is a function that builds a fresh object tree under a parent and returns its root.
// "Create a copy of a template" in game code means calling the prefab.

#include <functional>

#include "engine/core/Engine.h"

namespace engine {

class GameObject;
using Prefab = std::function<GameObject*(GameObject* parent)>;

// Calls a prefab, tolerating an unset one (returns nullptr). The copy's components wake when
// it is complete, after the prefab has set their fields.
inline GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr) {
    if (!prefab) return nullptr;
    AwakeBatch batch;
    return prefab(parent);
}

}  // namespace engine
