// The browser's backend of services::Worker. A page without cross-origin isolation has no
// threads, so the jobs run on the main thread, as main-loop work: one job at the start of each
// frame (posted through the main-thread queue), so a burst of file work is spread over frames
// instead of stalling one. Transfers do not block here: they go out with the browser's fetch
// (HttpSendFrom) and answer later.

#include "services/common/Worker.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

namespace services {

namespace {

void RunGuarded(const std::string& name, const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& e) {
        engine::Debug::LogError("[" + name + "] worker job failed: " + e.what());
    } catch (...) {
        engine::Debug::LogError("[" + name + "] worker job failed");
    }
}

}  // namespace

Worker::Worker(std::string name) : name_(std::move(name)) {}

Worker::~Worker() {
    stopping_ = true;
    jobs_.clear();
}

void Worker::Post(std::function<void()> job) {
    if (stopping_) return;
    jobs_.push_back(std::move(job));
    if (busy_) return;  // the slice already scheduled takes it in turn
    busy_ = true;
    ScheduleSlice();
}

void Worker::ScheduleSlice() {
    // `alive` outlives the worker: a slice that comes after it is gone does nothing.
    engine::MainThread::Post([this, alive = std::weak_ptr<void>(alive_)] {
        if (alive.expired()) return;
        RunSlice();
    });
}

void Worker::RunSlice() {
    if (stopping_ || jobs_.empty()) {
        busy_ = false;
        return;
    }
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    RunGuarded(name_, job);
    if (jobs_.empty() || stopping_) {
        busy_ = false;
        return;
    }
    ScheduleSlice();
}

void Worker::WaitIdle() {
    // Nothing runs beside the main thread: waiting is running what is queued, now.
    while (!jobs_.empty() && !stopping_) {
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        RunGuarded(name_, job);
    }
    busy_ = false;
}

}  // namespace services
