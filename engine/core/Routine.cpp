/*
 * Turns each co_await into a wait recorded in the coroutine's promise, then resumes the body when
 * a later Tick finds that wait over. Timed and frame waits are stored as absolute deadlines, so
 * nothing needs counting down between ticks. An awaited routine is owned by the promise of the one
 * awaiting it, and both Tick and DueIn follow that chain down to the innermost wait.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    kind = WaitKind::Seconds;
    time = Time::timeAsDouble() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    kind = WaitKind::Realtime;
    time = Time::realtimeSinceStartup() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitFrames w) {
    kind = WaitKind::Frames;
    // At least one frame always passes: awaiting 0 frames in frame 10 resumes in frame 11.
    frame = Time::frameCount() + (w.frames < 1 ? 1 : w.frames);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) { return await_transform(WaitFrames{1}); }
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    kind = WaitKind::Until;
    condition = std::move(w.condition);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    kind = WaitKind::While;
    condition = std::move(w.condition);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine&& r) {
    kind = WaitKind::Child;
    child = std::make_unique<Routine>(std::move(r));
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // A Routine is the sole owner of its coroutine frame; destroying it also destroys the
        // body's locals and any awaited child.
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// Needs a live handle, which Tick ensures by testing done() first.
bool Routine::Ready() {
    auto& p = h_.promise();
    switch (p.kind) {
        case WaitKind::None: return true;
        case WaitKind::Frames: return Time::frameCount() >= p.frame;
        case WaitKind::Seconds: return Time::timeAsDouble() >= p.time;
        case WaitKind::Realtime: return Time::realtimeSinceStartup() >= p.time;
        // An unset condition counts as met, here and for While, so the routine cannot wait on it
        // forever.
        case WaitKind::Until: return !p.condition || p.condition();
        case WaitKind::While: return !p.condition || !p.condition();
        case WaitKind::Child: return false;
    }
    return true;
}

std::optional<double> Routine::DueIn() const {
    if (done()) return std::nullopt;
    const auto& p = h_.promise();
    switch (p.kind) {
        case WaitKind::None:
        case WaitKind::Frames: return 0.0;
        case WaitKind::Seconds: {
            const double left = p.time - Time::timeAsDouble();
            if (left <= 0) return 0.0;
            if (Time::timeScale() <= 0) return std::nullopt;
            // Converts game time to real time: 3 game seconds left at scale 0.5 are due in 6 real
            // seconds.
            return left / Time::timeScale();
        }
        case WaitKind::Realtime: return std::max(0.0, p.time - Time::realtimeSinceStartup());
        case WaitKind::Until:
        case WaitKind::While: return std::nullopt;
        case WaitKind::Child: return p.child ? p.child->DueIn() : std::nullopt;
    }
    return 0.0;
}

// If an awaited child finishes in its very first step, the same call goes on to resume this
// routine, so no frame is lost.
bool Routine::Tick() {
    if (done()) return true;
    auto& p = h_.promise();
    if (p.kind == WaitKind::Child) {
        // An exception from the child leaves through this call, before the parent is resumed.
        if (!p.child->Tick()) return false;  // the awaited routine is still running
        p.child.reset();
    } else if (!Ready()) {
        return false;
    }
    // The old wait must be cleared before resuming, because the body records its next one during
    // resume().
    p.kind = WaitKind::None;
    p.condition = nullptr;
    h_.resume();
    if (p.error) {
        auto e = p.error;
        // Cleared before rethrowing so that the promise no longer holds the exception.
        p.error = nullptr;
        std::rethrow_exception(e);
    }
    if (h_.done()) return true;
    // A routine that has just started waiting for another routine runs that one's first step now.
    if (p.kind == WaitKind::Child) return Tick();
    return false;
}

}  // namespace engine
