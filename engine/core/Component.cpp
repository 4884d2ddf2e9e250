/*
 * Implements a component's enable switch, its routines and its timers. StartRoutine steps a
 * routine once and stores it only if it is still waiting; the engine then ticks it through its
 * list of routine owners. Timers are ordinary routines, so the same handles stop them. Stopping
 * only marks a routine, and the engine erases it later.
 */
#include "engine/core/Component.h"

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {

uint32_t detail::NextComponentTypeIndex() {
    static uint32_t next = 0;
    return next++;
}

namespace {
std::atomic<uint64_t> g_nextRoutine{1};

// Arguments are taken by value because the coroutine outlives the call that started it. With delay
// 2 and interval 5, fn runs at about 2, 7 and 12 seconds.
Routine Timer(std::function<void()> fn, float delay, float interval, bool repeat) {
    co_await WaitForSeconds{delay};
    fn();
    while (repeat) {
        co_await WaitForSeconds{interval};
        fn();
    }
}
}  // namespace

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_->name; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && !destroyed() && gameObject_->activeInHierarchy();
}

void Component::enabled(bool on) {
    if (on == enabled_ || destroyed()) return;
    enabled_ = on;
    // Before Awake, or on an inactive object, only the switch is stored and no hook runs.
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        Guard("OnEnable", [this] { OnEnable(); });
        if (!started_) Engine::QueueStart(this);
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        Guard("OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.valid() || destroyed()) return {};
    if (!gameObject_->activeInHierarchy()) {
        Debug::LogError("Routine couldn't be started because the game object '" + gameObject_->name + "' is inactive!");
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = g_nextRoutine++;
    state->routine = std::move(routine);
    const RoutineHandle handle{state->id};
    // The first step runs now, up to the routine's first wait.
    bool finished = true;
    // finished starts as true, so a first step that throws counts as ended and is not stored.
    Guard("routine", [&] { finished = state->routine.Tick(); });
    if (finished || destroyed()) return handle;
    routines_.push_back(std::move(state));
    Engine::AddRoutineOwner(this);
    return handle;
}

void Component::StopRoutine(RoutineHandle handle) {
    // Marked, not erased, because Engine::RunRoutines may be walking this list by index when a
    // routine stops itself or a sibling.
    for (auto& r : routines_)
        if (r->id == handle.id) r->stopped = true;
}

void Component::StopAllRoutines() {
    for (auto& r : routines_) r->stopped = true;
}

size_t Component::RunningRoutines() const {
    size_t n = 0;
    for (const auto& r : routines_)
        if (!r->stopped) ++n;
    return n;
}

RoutineHandle Component::Invoke(std::function<void()> fn, float delay) { return StartRoutine(Timer(std::move(fn), delay, 0, false)); }

RoutineHandle Component::InvokeRepeating(std::function<void()> fn, float delay, float interval) {
    return StartRoutine(Timer(std::move(fn), delay, interval > 0 ? interval : Time::fixedDeltaTime(), true));
}

}  // namespace engine
