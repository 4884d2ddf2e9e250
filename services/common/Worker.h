#pragma once
// One background thread that runs service I/O jobs in the order they were posted. Jobs never
// touch game state: they compute a result and post its delivery to the main thread.
//
// In a browser (services/web/Worker.cpp) there are no threads: the jobs run in order as
// main-loop work, one a frame, and WaitIdle runs what is queued at once.
//
// Destroying the worker raises `stopping`, which HTTP transfers watch so that they end early,
// drops the jobs that have not started and joins the thread.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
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

    // Expires when the worker is destroyed: work that answers later (a browser's fetch) asks
    // it before it looks at the worker again.
    std::weak_ptr<void> token() const { return alive_; }

private:
    void Run();
    void ScheduleSlice();  // the browser's backend: the next job, at the next frame
    void RunSlice();

    std::string name_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    std::thread thread_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // see token()
};

}  // namespace services
