#pragma once
// A prefab is a function that builds a fresh object tree under a parent and returns its root.
// "Create a copy of a template" in game code means calling the prefab.

#include <functional>

namespace engine {

class GameObject;
using Prefab = std::function<GameObject*(GameObject* parent)>;

// Calls a prefab, tolerating an unset one (returns nullptr).
inline GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr) {
    return prefab ? prefab(parent) : nullptr;
}

}  // namespace engine
