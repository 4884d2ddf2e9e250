#pragma once
// A scene object: a name, an active flag, a parent, ordered children, a 2-D position and
// components. A GameObject owns its children and its components; scenes own the top-level
// objects. Game code keeps Ref<GameObject> handles, never raw pointers past the current call.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    // A new object at the top level of the active scene, or under `parent`.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    std::string name;
    std::string tag;

    // Position relative to the parent, and in the world.
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    Vec2 position() const;
    void position(Vec2 world);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves the object under another parent (nullptr: top level of its scene), keeping its
    // local position. Activation follows the new hierarchy.
    void SetParent(GameObject* parent);
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const;
    std::vector<GameObject*> children() const;
    // Direct child by name; a path "a/b/c" walks down the tree. Inactive children are found too.
    GameObject* FindChild(std::string_view nameOrPath) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    GameObject* root();

    Scene* scene() const { return scene_; }

    // Finds an active object of the loaded scenes by name (depth-first, scene order).
    static GameObject* Find(std::string_view name);

    // nullptr (and an error logged) on a destroyed object.
    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destroy takes effect at the end of the frame; DestroyImmediate at once.
    static void Destroy(GameObject* go);
    static void Destroy(Component* c);
    static void DestroyImmediate(GameObject* go);
    static void DestroyImmediate(Component* c);
    // Marks a top-level object (or the root of the given one) to survive scene changes.
    static void DontDestroyOnLoad(GameObject* go);

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend class AwakeBatch;

    GameObject() = default;
    void AttachComponent(Component* c);
    // A destroyed object takes no new component (it would be registered, then freed with the
    // object and read on the next frame): logs the refusal and returns true.
    bool RefuseComponent() const;
    void WakeComponent(Component* c);
    void PropagateActivation(bool nowActive);
    void DestroyNow();

    // Whether this object and every one above it are active, kept for the tree version and
    // activation count it was worked out at.
    bool ChainActive() const;

    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    mutable bool chainOn_ = false;
    mutable uint64_t chainTree_ = 0, chainActivation_ = 0;
    inline static uint64_t activationVersion_ = 1;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    if (RefuseComponent()) return nullptr;
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* c = owned.get();
    static_cast<Component*>(c)->typeIndex_ = detail::ComponentTypeIndex<T>();
    components_.push_back(std::move(owned));
    AttachComponent(c);
    return c;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& ch : children_)
        for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
