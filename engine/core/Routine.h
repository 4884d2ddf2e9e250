#pragma once
// Routines: C++20 coroutines owned by a component, stepped once a frame after Update.
//
//   Routine Blink() {
//       while (true) {
//           co_await WaitForSeconds{0.5f};
//           Toggle();
//       }
//   }
//   StartRoutine(Blink());
//
// A routine may wait for game seconds, real seconds, frames, a condition, or another routine.
// An exception thrown inside a routine is logged and ends that routine only.

#include "engine/core/platform/Coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct WaitFrames { int frames; };
struct NextFrame {};
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frames, Seconds, Realtime, Until, While, Child };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        int64_t frame = 0;
        double time = 0;
        std::function<bool()> condition;
        std::unique_ptr<Routine> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitFrames w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(Routine&& r);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }

    // Resumes the routine if what it waits for has come; returns true once it has finished.
    // Rethrows an exception that escaped the routine body.
    bool Tick();

    // Real seconds from now until what the routine waits for may have come: 0 for a frame
    // wait (or a routine not yet started), the remaining time of a timed wait (game seconds
    // at the current time scale; none while time stands still), and none for a condition,
    // which only a later frame can tell. Finished routines are never due.
    std::optional<double> DueIn() const;

private:
    bool Ready();
    Handle h_{};
};

// Identifies a running routine of a component, for StopRoutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// One running routine as its component keeps it.
struct RoutineState {
    uint64_t id = 0;
    Routine routine;
    bool stopped = false;
};

}  // namespace engine
