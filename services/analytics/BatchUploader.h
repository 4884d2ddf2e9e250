#pragma once
// Sends analytics lines to the upload address in batches, from its own thread. A batch goes
// out when it is full, when its oldest line has waited `interval`, or on Flush(). A failed
// upload keeps its lines and is tried again after `interval`; at most `maxPending` lines wait
// (the oldest are dropped first; every line stays in the local file anyway).
//
// The body of one upload is the batch's JSON lines, one per line (application/x-ndjson).
//
// In a browser (services/web/BatchUploader.cpp) the same rules run on the main thread: a timer
// of the page wakes it when a batch is due and the browser's fetch sends it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace services {

struct BatchUploaderOptions {
    std::string url;
    std::size_t batchSize = 20;
    std::chrono::milliseconds interval{30000};
    std::size_t maxPending = 1000;
    std::chrono::milliseconds transferTimeout{10000};
};

class BatchUploader {
public:
    explicit BatchUploader(BatchUploaderOptions options);
    // Abandons a transfer in flight and joins the thread; unsent lines are dropped.
    ~BatchUploader();
    BatchUploader(const BatchUploader&) = delete;
    BatchUploader& operator=(const BatchUploader&) = delete;

    // Thread-safe.
    void Add(std::string line);
    // Sends what is waiting without waiting for a full batch.
    void Flush();

    std::size_t pending() const;
    std::size_t uploadedBatches() const { return uploaded_; }
    std::size_t failedUploads() const { return failed_; }

private:
    void Run();
    bool Due(std::chrono::steady_clock::time_point now) const;
    void DropFront();
    void Schedule();  // the browser's backend: the timer for the next due batch
    void SendDue();

    struct Page;  // the browser's backend: its timer, its transfer and its token
    std::shared_ptr<Page> page_;

    BatchUploaderOptions options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> lines_;
    std::uint64_t firstSeq_ = 0;  // sequence number of lines_.front(); counts every line ever dropped or sent
    std::chrono::steady_clock::time_point oldestAt_;
    std::chrono::steady_clock::time_point retryAt_;
    bool flushRequested_ = false;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> uploaded_{0};
    std::atomic<std::size_t> failed_{0};
    std::thread thread_;
};

}  // namespace services
