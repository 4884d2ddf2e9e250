/*
 * Runs posted jobs one at a time on a single thread. Post, WaitIdle, the destructor and Run share
 * the queue and the busy flag under one mutex; wake_ signals work or shutdown to the thread, and
 * idle_ signals an empty queue or shutdown to waiters.
 */
#include "services/common/Worker.h"

#include <exception>

#include "engine/core/Debug.h"

namespace services {

// thread_ is declared last in the class, so the mutex, conditions and queue exist before Run
// starts using them.
Worker::Worker(std::string name) : name_(std::move(name)), thread_([this] { Run(); }) {}

Worker::~Worker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the thread cannot miss the wake-up between testing its condition
        // and going to sleep.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Worker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// Do not call this from a job: busy_ stays true until that job returns, so the wait would not end
// before shutdown.
void Worker::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (jobs_.empty() && !busy_) || stopping_; });
}

void Worker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set in the same locked step as the pop; otherwise WaitIdle could see an empty queue
        // while the last job is still to run.
        busy_ = true;
        // The job runs unlocked, so other threads, and the job itself, can Post meanwhile.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            // A job only does I/O; an escape here is our own bug, not the game's.
            engine::Debug::LogError("[" + name_ + "] worker job failed: " + e.what());
        } catch (...) {
            engine::Debug::LogError("[" + name_ + "] worker job failed");
        }
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace services
