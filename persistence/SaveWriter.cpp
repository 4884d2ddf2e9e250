#include "persistence/SaveWriter.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

namespace Quarn::Utils::PersistantSave {

namespace {

struct Job {
    SaveWriter::Work work;
    SaveWriter::Done done;
};

struct Result {
    SaveWriter::Done done;
    bool ok = false;
};

bool RunGuarded(const SaveWriter::Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[PS] Saving failed. ") + error.what());
    } catch (...) {
        engine::Debug::LogError("[PS] Saving failed.");
    }
    return false;
}

void Tell(std::deque<Result>& results) {
    for (Result& r : results)
        if (r.done) r.done(r.ok);
}

// The pieces of work run on one thread of their own, in order.
class ThreadSaveWriter final : public SaveWriter {
public:
    ThreadSaveWriter() : thread_([this] { Run(); }) {}

    ~ThreadSaveWriter() override {
        {
            // Work already queued still reaches the disk: the process may be about to end.
            std::unique_lock lock(mutex_);
            idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Post(Work work, Done done) override {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back({std::move(work), std::move(done)});
            ++untold_;
        }
        wake_.notify_one();
    }

    void Pump() override {
        std::deque<Result> finished;
        {
            std::lock_guard lock(mutex_);
            finished.swap(results_);
            untold_ -= finished.size();
        }
        Tell(finished);
    }

    void Drain() override {
        // A result told may hand over more work (a load waiting for the writer rewrites files).
        do {
            {
                std::unique_lock lock(mutex_);
                idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
            }
            Pump();
        } while (Busy());
    }

    bool Busy() const override {
        std::lock_guard lock(mutex_);
        return untold_ > 0;
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            running_ = true;
            lock.unlock();
            const bool ok = RunGuarded(job.work);
            lock.lock();
            running_ = false;
            results_.push_back({std::move(job.done), ok});
            // The result is told at the start of the next frame (or by a Drain before it).
            engine::MainThread::Post([this, alive = alive_] {
                if (!alive.expired()) Pump();
            });
            if (jobs_.empty()) idle_.notify_all();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::deque<Result> results_;
    std::size_t untold_ = 0;  // posted and not yet told
    bool running_ = false;
    bool stop_ = false;
    // Lets a result posted to the main thread after this writer is gone be skipped.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::weak_ptr<int> alive_ = life_;
    std::thread thread_;  // last: started once everything above is in place
};

// The pieces of work run on the main thread, one per turn of the main loop, between frames.
class MainLoopSaveWriter final : public SaveWriter {
public:
    void Post(Work work, Done done) override {
        jobs_.push_back({std::move(work), std::move(done)});
        if (jobs_.size() == 1) Schedule();
    }

    void Pump() override {
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        const bool ok = RunGuarded(job.work);
        if (!jobs_.empty()) Schedule();
        if (job.done) job.done(ok);
    }

    void Drain() override {
        while (!jobs_.empty()) Pump();
    }

    bool Busy() const override { return !jobs_.empty(); }

private:
    void Schedule() {
        engine::MainThread::Post([this, alive = std::weak_ptr<int>(life_)] {
            if (!alive.expired()) Pump();
        });
    }

    std::deque<Job> jobs_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace

std::unique_ptr<SaveWriter> MakeThreadSaveWriter() { return std::make_unique<ThreadSaveWriter>(); }
std::unique_ptr<SaveWriter> MakeMainLoopSaveWriter() { return std::make_unique<MainLoopSaveWriter>(); }

}  // namespace Quarn::Utils::PersistantSave
