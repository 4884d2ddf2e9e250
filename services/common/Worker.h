#pragma once
// One background thread that runs service I/O jobs in the order they were posted. Jobs never
// touch game state: they compute a result and post its delivery to the main thread.
//
// Destroying the worker raises `stopping`, which HTTP transfers watch so that they end early,
// drops the jobs that have not started and joins the thread.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace services {

class Worker {
public:
    explicit Worker(std::string name);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Thread-safe. Ignored once the worker is stopping.
    void Post(std::function<void()> job);

    // Raised when the worker is being shut down; long jobs pass it to HttpRequest::cancel.
    const std::atomic<bool>& stopping() const { return stopping_; }

    // Blocks until every job posted so far has run (tests and orderly shutdown).
    void WaitIdle();

private:
    void Run();

    std::string name_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    std::thread thread_;
};

}  // namespace services
