#pragma once
// The exception boundary: every call from the engine into game code goes through Guard, so an
// exception is logged as an exception entry naming where it happened and the frame goes on.

#include <exception>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

template <class F>
bool Guard(const char* where, F&& fn) noexcept {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e, where);
    } catch (...) {
        Debug::LogException("unknown exception", where);
    }
    return false;
}

}  // namespace engine
