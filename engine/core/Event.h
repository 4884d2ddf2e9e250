#pragma once
// Static multicast events, the way the game's components talk to each other.
//
//  - Handlers run in subscription order, unless they were given a place: handlers added with
//    a place run in the order of their places (equal places in subscription order), and those
//    added without one take place 0. A place lets a raiser fix the order of its listeners
//    whatever order they were created in.
//  - A handler is keyed by (owner, member function); subscribing the same key twice adds it
//    twice, and Remove takes away its last occurrence. Removing an absent handler does nothing,
//    so "remove, then add" always leaves exactly one subscription.
//  - Raising walks a snapshot of the handler list taken when the raise starts: a handler may
//    remove itself or others, and those removed still run in this raise; handlers added
//    during the raise run from the next raise on.
//  - A handler owned by an engine Object (a component) is dropped once its owner is destroyed.
//  - Exceptions thrown by handlers propagate to whoever raised the event.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Member function of an owner object.
    template <class C, class R, class... P>
    void Add(C* owner, R (C::*fn)(P...)) {
        static_assert(sizeof...(P) == sizeof...(Args), "handler arity must match the event");
        Add(owner, fn, [owner, fn](Args... a) { (owner->*fn)(std::forward<Args>(a)...); });
    }
    template <class C, class R, class... P>
    void Remove(C* owner, R (C::*fn)(P...)) {
        RemoveKey(MakeKey(owner, fn));
    }

    // A member function at a fixed place among the handlers (see above).
    template <class C, class R, class... P>
    void AddAt(int place, C* owner, R (C::*fn)(P...)) {
        static_assert(sizeof...(P) == sizeof...(Args), "handler arity must match the event");
        Append(MakeKey(owner, fn), [owner, fn](Args... a) { (owner->*fn)(std::forward<Args>(a)...); }, LifeOf(owner),
               place);
    }

    // A free function or a static member.
    void Add(void (*fn)(Args...)) { Append(MakeKey(nullptr, fn), Handler(fn), {}); }
    void Remove(void (*fn)(Args...)) { RemoveKey(MakeKey(nullptr, fn)); }

    // Any callable under an explicit key (an owner pointer and an optional tag), for lambdas.
    // An owner that is an engine Object drops the handler when it is destroyed.
    template <class O>
    void Add(O* owner, Handler fn, int tag = 0) {
        Append(MakeKey(static_cast<const void*>(owner), tag), std::move(fn), LifeOf(owner));
    }
    void Remove(const void* owner, int tag = 0) { RemoveKey(MakeKey(owner, tag)); }

    // Takes away every handler of one owner.
    void RemoveOwner(const void* owner) {
        List v = list();
        v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& e) { return e->key.owner == owner; }), v.end());
        Publish(v);
    }

    void Clear() { handlers_ = std::make_shared<const List>(); }
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : *handlers_)
            if (e->Alive()) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_;  // the list as the raise starts
        for (const auto& e : *snapshot)
            if (e->Alive()) e->fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Key {
        const void* owner = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> code{};
        bool operator==(const Key& o) const { return owner == o.owner && code == o.code; }
    };
    struct Entry {
        Key key;
        Handler fn;
        std::weak_ptr<void> life;
        bool tracked = false;
        int place = 0;
        bool Alive() const { return !tracked || !life.expired(); }
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    template <class F>
    static Key MakeKey(const void* owner, F f) {
        static_assert(sizeof(F) <= 2 * sizeof(void*));
        Key k;
        k.owner = owner;
        std::memcpy(k.code.data(), &f, sizeof(F));
        return k;
    }

    template <class C>
    static std::weak_ptr<void> LifeOf(C* owner) {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<C>>) {
            return owner ? owner->lifeToken() : std::weak_ptr<void>{};
        } else {
            return {};
        }
    }

    template <class C, class F>
    void Add(C* owner, F fn, Handler h) {
        Append(MakeKey(owner, fn), std::move(h), LifeOf(owner));
    }

    void Append(Key key, Handler fn, std::weak_ptr<void> life, int place = 0) {
        List v = list();
        auto e = std::make_shared<Entry>();
        e->key = key;
        e->fn = std::move(fn);
        e->tracked = !life.expired();
        e->life = std::move(life);
        e->place = place;
        // Drop handlers of destroyed owners while we are rebuilding the list anyway.
        v.erase(std::remove_if(v.begin(), v.end(), [](const auto& x) { return !x->Alive(); }), v.end());
        // After every handler of the same or an earlier place: the list stays sorted by place.
        const auto at = std::upper_bound(v.begin(), v.end(), place, [](int p, const auto& x) { return p < x->place; });
        v.insert(at, std::move(e));
        Publish(v);
    }

    void RemoveKey(const Key& key) {
        List v = list();
        for (auto it = v.rbegin(); it != v.rend(); ++it) {
            if ((*it)->key == key) {
                v.erase(std::next(it).base());
                Publish(v);
                return;
            }
        }
    }

    List list() const { return *handlers_; }
    void Publish(List& v) { handlers_ = std::make_shared<const List>(std::move(v)); }

    // Copy-on-write: a raise holds its snapshot while handlers change the list.
    std::shared_ptr<const List> handlers_ = std::make_shared<const List>();
};

}  // namespace engine
