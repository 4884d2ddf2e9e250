#pragma once
// Base of everything that lives in a scene, and the weak handle that game code keeps.
//
// A destroyed object reads as none through every Ref<T> that points at it, the way game code
// expects a destroyed object to compare equal to none. The memory itself is released only at
// the end of the frame, so a raw pointer used within the current call stays valid.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Lives exactly as long as the object is not destroyed.
    std::weak_ptr<void> lifeToken() const { return life_; }
    bool destroyed() const { return !life_; }
    uint64_t instanceId() const { return reinterpret_cast<uintptr_t>(this); }

    // Bumped by every change of the object tree's shape: an object created, moved under another
    // parent or destroyed, a component added or destroyed. Caches of things found by walking the
    // tree (a rect's parent, the groups above a graphic) stay valid while it holds still.
    static uint64_t TreeVersion() { return treeVersion_; }

protected:
    // Called by the engine when the object is destroyed; every handle reads none from here on.
    void MarkDestroyed() {
        life_.reset();
        TouchTree();
    }
    static void TouchTree() { ++treeVersion_; }

private:
    std::shared_ptr<char> life_;
    inline static uint64_t treeVersion_ = 1;
    friend class GameObject;
    friend class Component;
    friend class Engine;
};

// A weak handle to an engine object. Reads as none once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : std::weak_ptr<void>{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, T* p) { return a.get() == p; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) { return a.get() == b.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
