/*
 * Keeps the tree of game objects and runs their components' lifecycle hooks as that tree changes.
 * A parent's children or a scene's roots hold the owning pointer, and moves between these lists go
 * through Detach. SetActive and SetParent work out whether the object's activity in the hierarchy
 * changed, and PropagateActivation carries a change down to components and children. Hooks may
 * themselves switch, move or destroy objects, so awoken_ and enabledCalled_ are set before the
 * hook they stand for, and state is checked again afterwards. Destroy only queues, while
 * DestroyImmediate runs the hooks and unlinks at once.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Takes the owning pointer of `go` out of its parent's children or its scene's roots.
std::unique_ptr<GameObject> Detach(std::vector<std::unique_ptr<GameObject>>& list, GameObject* go) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == go) {
            // The pointer is moved out first, because erasing a slot that still owned the object
            // would delete it.
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}
}  // namespace

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    TouchTree();
    // A destroyed parent counts as none: the new object becomes a root of the scene for new
    // objects.
    if (parent && !parent->destroyed()) {
        go->parent_ = parent;
        go->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene* scene = SceneManager::SceneForNewObjects();
        go->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    return go;
}

// Only offsets add up, with no scale or rotation: local (1,2) under a parent at (10,0) gives
// (11,2).
Vec2 GameObject::position() const {
    Vec2 p = localPosition;
    for (const GameObject* g = parent_; g; g = g->parent_) p += g->localPosition;
    return p;
}

void GameObject::position(Vec2 world) { localPosition = parent_ ? world - parent_->position() : world; }

// The destroyed mark is checked for this object alone; the chain looks only at the switches of the
// object and its ancestors.
bool GameObject::activeInHierarchy() const { return ChainActive() && !destroyed(); }

bool GameObject::ChainActive() const {
    // Every frame asks this of every component's object; the answer is kept until an object
    // is switched on or off or the tree changes shape.
    if (chainTree_ == TreeVersion() && chainActivation_ == activationVersion_) return chainOn_;
    const bool on = activeSelf_ && (!parent_ || parent_->ChainActive());
    chainTree_ = TreeVersion();
    chainActivation_ = activationVersion_;
    chainOn_ = on;
    return on;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || destroyed()) return;
    // Under an inactive parent the switch is only remembered. No hook runs until the parent
    // becomes active and its walk reaches this object.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    // Must come before the propagation, which asks activeInHierarchy and would otherwise get the
    // answer kept from before the switch.
    ++activationVersion_;
    if (parentActive) PropagateActivation(active);
}

// The object's place in the active hierarchy changed: wake, enable or disable its components
// and those of its children that follow it.
void GameObject::PropagateActivation(bool nowActive) {
    if (nowActive) {
        // Components added by an Awake are handled by AddComponent itself; walk a fixed count.
        const size_t n = components_.size();
        // The second bound matters when a hook removes a component with DestroyImmediate and the
        // list shrinks during the walk.
        for (size_t i = 0; i < n && i < components_.size(); ++i) {
            Component* c = components_[i].get();
            // A deferred component gets its Awake when its AwakeBatch ends, so waking it here
            // would be too early.
            if (c->destroyed() || c->deferred_) continue;
            if (!c->awoken_) {
                // Set before the call, so that an Awake which switches the object off and on again
                // does not run twice.
                c->awoken_ = true;
                Guard("Awake", [c] { c->Awake(); });
                if (!activeInHierarchy()) return;  // an Awake switched us off again
            }
            if (c->enabled_ && !c->enabledCalled_ && !c->destroyed()) {
                c->enabledCalled_ = true;
                Guard("OnEnable", [c] { c->OnEnable(); });
                // A component that has already started is not queued again, which keeps Start to
                // one run across later enables.
                if (!c->started_) Engine::QueueStart(c);
            }
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyed()) continue;
            // Routines stop even on a component whose own switch is off and which gets no
            // OnDisable.
            c->StopAllRoutines();
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guard("OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    // A component may move or destroy objects while it wakes: walk a snapshot and skip the
    // children that have gone elsewhere meanwhile.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& k : kids) {
        GameObject* ch = k.get();
        // Children whose own switch is off are skipped with their subtree, since their activity
        // does not change. The last test ends the walk's effect when a hook has meanwhile switched
        // this object back.
        if (ch && ch->parent_ == this && ch->activeSelf_ && activeInHierarchy() == nowActive) ch->PropagateActivation(nowActive);
    }
}

bool GameObject::RefuseComponent() const {
    if (!destroyed()) return false;
    Debug::LogError("[GameObject] Cannot add a component to " + name + ": it has been destroyed");
    return true;
}

void GameObject::AttachComponent(Component* c) {
    c->gameObject_ = this;
    TouchTree();
    if (destroyed()) {  // AddComponent refuses first; this guards every other way in
        c->MarkDestroyed();
        return;
    }
    // Registered even on an inactive object; PropagateActivation wakes the component later.
    Engine::Register(c);
    if (!activeInHierarchy()) return;  // Awake waits until the object becomes active
    if (Engine::DeferAwake(c)) return;  // or until the batch that builds it ends
    WakeComponent(c);
}

void GameObject::WakeComponent(Component* c) {
    c->awoken_ = true;
    Guard("Awake", [c] { c->Awake(); });
    // Awake may have destroyed the component, disabled it or switched its object off, so all three
    // are asked again before OnEnable.
    if (c->enabled_ && !c->destroyed() && activeInHierarchy()) {
        c->enabledCalled_ = true;
        Guard("OnEnable", [c] { c->OnEnable(); });
    }
    if (!c->destroyed()) Engine::QueueStart(c);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_ || destroyed()) return;
    // A parent below this object would close a loop in which the objects own each other and no
    // scene reaches them.
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) {
            Debug::LogError("[GameObject] Cannot make " + name + " a child of its own descendant");
            return;
        }
    // Read before the move and compared at the end, so hooks run only if the activity really
    // changed, and only once links and scenes are consistent. localPosition is left alone: local
    // (1,2) moved from a parent at (10,0) to one at (20,0) jumps from (11,2) to (21,2).
    const bool wasActive = activeInHierarchy();
    std::unique_ptr<GameObject> owned = parent_ ? Detach(parent_->children_, this) : Detach(scene_->roots_, this);
    if (!owned) return;
    TouchTree();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
    } else {
        parent_ = nullptr;
        scene_->roots_.push_back(std::move(owned));
    }
    ++activationVersion_;
    // The whole subtree now belongs to the new parent's scene.
    Scene* scene = newParent ? newParent->scene_ : scene_;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = scene;
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

GameObject* GameObject::GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

// Leaves out destroyed children, which GetChild and GetSiblingIndex still count, so positions in
// this list may differ from theirs.
std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& ch : children_)
        if (!ch->destroyed()) out.push_back(ch.get());
    return out;
}

// Walks one name per level, inactive children included. The first child with a matching name is
// taken without going back: if two children are called "A" and only the second holds "B", "A/B"
// finds nothing. An empty path gives nullptr.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // Without a slash, find returns npos and substr takes the whole rest as the last name.
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : at->children_)
            if (!ch->destroyed() && ch->name == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

size_t GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto owned = Detach(list, this);
    if (!owned) return;
    // Clamped after the object is out, when the list is one shorter. With three siblings, index 2
    // becomes the end of the remaining two, and the huge value from SetAsLastSibling lands there
    // as well.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

GameObject* GameObject::Find(std::string_view name) {
    struct Walker {
        static GameObject* In(GameObject* g, std::string_view n) {
            // An inactive object hides its whole subtree from the search, unlike in FindChild.
            if (g->destroyed() || !g->activeSelf_) return nullptr;
            if (g->name == n) return g;
            for (auto& ch : g->children_)
                if (auto* hit = In(ch.get(), n)) return hit;
            return nullptr;
        }
    };
    for (Scene* s : SceneManager::LoadedScenes())
        for (auto& r : s->roots_)
            if (auto* hit = Walker::In(r.get(), name)) return hit;
    return nullptr;
}

void GameObject::Destroy(GameObject* go) {
    if (!go || go->destroyed() || go->destroyQueued_) return;
    // Makes a second Destroy before the end of the frame do nothing, so the object is queued once.
    go->destroyQueued_ = true;
    Engine::QueueDestroy(go);
}

void GameObject::Destroy(Component* c) {
    if (!c || c->destroyed() || c->destroying_) return;
    c->destroying_ = true;
    Engine::QueueDestroy(c);
}

// Runs in two passes over the subtree: every OnDisable comes before the first OnDestroy. It only
// marks things destroyed; the caller unlinks the object.
void GameObject::DestroyNow() {
    // Disable everything that was enabled, then tell every awake component it is going away.
    if (activeInHierarchy()) {
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            for (auto& c : g->components_) {
                Component* comp = c.get();
                if (comp->destroyed()) continue;
                comp->StopAllRoutines();
                if (comp->enabledCalled_) {
                    comp->enabledCalled_ = false;
                    Guard("OnDisable", [comp] { comp->OnDisable(); });
                }
            }
            for (auto& ch : g->children_)
                if (ch->activeSelf_ && !ch->destroyed()) stack.push_back(ch.get());
        }
    }
    // Lists parents before their children, so OnDestroy runs from the top down.
    std::vector<GameObject*> order{this};
    for (size_t i = 0; i < order.size(); ++i)
        for (auto& ch : order[i]->children_)
            if (!ch->destroyed()) order.push_back(ch.get());
    for (GameObject* g : order) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* comp = g->components_[i].get();
            if (comp->destroyed()) continue;
            // A component that never woke gets no OnDestroy, having had no Awake to undo.
            if (comp->awoken_) Guard("OnDestroy", [comp] { comp->OnDestroy(); });
            comp->StopAllRoutines();
            comp->MarkDestroyed();
        }
    }
    // Objects are marked last, so during the OnDestroy calls above the subtree's objects do not
    // yet count as destroyed.
    for (GameObject* g : order) g->MarkDestroyed();
}

void GameObject::DestroyImmediate(GameObject* go) {
    if (!go || go->destroyed()) return;
    go->DestroyNow();
    std::unique_ptr<GameObject> owned = go->parent_ ? Detach(go->parent_->children_, go) : Detach(go->scene_->roots_, go);
    // Ownership passes to Engine rather than ending here, as a hook of this object may still be on
    // the call stack.
    if (owned) Engine::Bury(std::move(owned));
}

void GameObject::DestroyImmediate(Component* c) {
    if (!c || c->destroyed()) return;
    GameObject* go = c->gameObject_;
    c->StopAllRoutines();
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard("OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) Guard("OnDestroy", [c] { c->OnDestroy(); });
    c->MarkDestroyed();
    // Searched for only after the hooks, which may have changed the list.
    for (auto it = go->components_.begin(); it != go->components_.end(); ++it) {
        if (it->get() == c) {
            auto owned = std::move(*it);
            go->components_.erase(it);
            Engine::Bury(std::move(owned));
            break;
        }
    }
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go || go->destroyed()) return;
    if (go->parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects: " + go->name);
        return;
    }
    Scene* kept = SceneManager::KeptScene();
    // A repeated call returns here and leaves the object's place among the kept roots as it is.
    if (go->scene_ == kept) return;
    auto owned = Detach(go->scene_->roots_, go);
    if (!owned) return;
    // Each descendant carries its own scene pointer, so the whole subtree is updated. Activity
    // does not change, and no hooks run.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = kept;
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
    kept->roots_.push_back(std::move(owned));
}

}  // namespace engine
