#pragma once
// Hands a service's result back to the game: the call is posted to the main-thread queue and
// runs at the start of the next frame, inside the exception boundary, and only if the backend
// that asked for it still exists (a backend swapped out or shut down drops its late results).

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"

namespace services {

// `life` is the backend's own token; `where` names the completion in an exception entry.
inline void DeliverOnMain(std::weak_ptr<void> life, std::string where, std::function<void()> fn) {
    engine::MainThread::Post([life = std::move(life), where = std::move(where), fn = std::move(fn)] {
        if (life.expired()) return;
        engine::Guard(where.c_str(), fn);
    });
}

// Calls a game callback at once, inside the exception boundary; an empty callback is skipped.
template <class F, class... A>
void CallGuarded(const char* where, const F& callback, A&&... args) {
    if (!callback) return;
    engine::Guard(where, [&] { callback(std::forward<A>(args)...); });
}

}  // namespace services
