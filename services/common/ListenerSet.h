#pragma once
// The listeners a service reports to (the game's ads manager, its store manager). A listener
// that is an engine object (a component) is skipped once it is destroyed, even if it forgot to
// unregister, so a service never calls into a dead component.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace services {

template <class L>
class ListenerSet {
public:
    // Adding a listener twice keeps one registration.
    void Add(L* listener) {
        if (!listener || Contains(listener)) return;
        Entry e{listener, {}, false};
        if (auto* object = dynamic_cast<engine::Object*>(listener)) {
            e.life = object->lifeToken();
            e.tracked = true;
        }
        entries_.push_back(std::move(e));
    }
    void Remove(L* listener) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.listener == listener; }),
                       entries_.end());
    }
    void Clear() { entries_.clear(); }
    bool Contains(L* listener) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.listener == listener && e.Alive(); });
    }
    size_t size() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.Alive(); }));
    }

    // Calls fn(listener) for every live listener, on a snapshot: a listener may unregister.
    template <class F>
    void ForEach(F&& fn) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e.Alive()) fn(*e.listener);
    }

private:
    struct Entry {
        L* listener;
        std::weak_ptr<void> life;
        bool tracked;
        bool Alive() const { return !tracked || !life.expired(); }
    };
    std::vector<Entry> entries_;
};

}  // namespace services
