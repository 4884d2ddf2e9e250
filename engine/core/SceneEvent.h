#pragma once
// A callback list set up with a scene (a button's click, a toggle's change): listeners are
// called in the order they were added. Unlike Event<>, it is an instance member of a component
// and is configured by the scene builder, not subscribed to by code that comes and goes.

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class SceneEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;  // a listener may rewire the list
        for (const auto& fn : snapshot)
            if (fn) fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
