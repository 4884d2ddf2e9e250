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

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
    bool destroying_ = false;
    bool deferred_ = false;       // waiting for the end of an AwakeBatch
    std::vector<std::unique_ptr<RoutineState>> routines_;
};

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
