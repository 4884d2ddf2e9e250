#pragma once
// Every object of the open scenes that is active in the hierarchy, handed to `visit` one by
// one (inactive objects and everything under them are skipped): what the screen checks walk.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace test {

template <class Visit>
void ForEachActiveObject(Visit&& visit) {
    std::vector<engine::GameObject*> stack;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects()) stack.push_back(root);
    while (!stack.empty()) {
        engine::GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeInHierarchy()) continue;
        for (engine::GameObject* child : go->children()) stack.push_back(child);
        visit(go);
    }
}

}  // namespace test
