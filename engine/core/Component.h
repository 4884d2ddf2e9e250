#pragma once
// A component: game behaviour attached to a GameObject. The engine calls its lifecycle hooks:
//
//   Awake       once, when it is created on an active object (or when its object first becomes
//               active in the hierarchy)
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first Update
//   Update, LateUpdate every frame, in creation order; FixedUpdate at a fixed 50 Hz step
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   once, when it is destroyed (only if it was awake)
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit: the application's notifications
//
// Every hook runs inside the exception boundary. Routines and timers started by a component end
// with it; its event subscriptions are dropped when it is destroyed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    const std::string& name() const;

    // The component's own switch; it runs only while enabled and its object is active.
    bool enabled() const { return enabled_; }
    void enabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines run after Update each frame; the first step runs at once, up to the first wait.
    // They stop when the component is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    size_t RunningRoutines() const;

    // Timers: call fn after `delay` seconds of game time (and every `interval` seconds after).
    RoutineHandle Invoke(std::function<void()> fn, float delay);
    RoutineHandle InvokeRepeating(std::function<void()> fn, float delay, float interval);

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    bool awake() const { return awoken_; }
    bool started() const { return started_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class AwakeBatch;

    template <class T>
    friend T* ComponentCast(Component* c);

    GameObject* gameObject_ = nullptr;
    // The index of the component's own class (set by AddComponent), which lets ComponentCast
    // answer "is this a T" from a table instead of a dynamic_cast.
    uint32_t typeIndex_ = UINT32_MAX;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
    bool destroying_ = false;
    bool deferred_ = false;       // waiting for the end of an AwakeBatch
    std::vector<std::unique_ptr<RoutineState>> routines_;
};

namespace detail {
// A small number per component class, handed out the first time the class is created.
uint32_t NextComponentTypeIndex();
template <class T>
uint32_t ComponentTypeIndex() {
    static const uint32_t index = NextComponentTypeIndex();
    return index;
}
// Per wanted type T: for each component class index, how to reach its T part from the
// Component pointer (a fixed offset for a given class), or that it is no T. Filled by one
// dynamic_cast per class, the first time that class is asked about.
inline constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MAX;
inline constexpr std::ptrdiff_t kCastNone = PTRDIFF_MIN;
template <class T>
std::vector<std::ptrdiff_t>& CastTable() {
    static std::vector<std::ptrdiff_t> table;
    return table;
}
}  // namespace detail

// dynamic_cast<T*>(c), answered from a table after the first time per class: finding a
// component by type is on every frame's path (each graphic, group and clip lookup).
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if (c->typeIndex_ == UINT32_MAX) return dynamic_cast<T*>(c);
    auto& table = detail::CastTable<T>();
    if (c->typeIndex_ >= table.size()) table.resize(c->typeIndex_ + 1, detail::kCastUnknown);
    std::ptrdiff_t& offset = table[c->typeIndex_];
    if (offset == detail::kCastUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::kCastNone;
        return t;
    }
    if (offset == detail::kCastNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return gameObject_->GetComponentInChildren<T>(includeInactive); }
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
}  // namespace engine
