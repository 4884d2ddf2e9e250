/*
 * Queues lines from callers and posts them in batches from a worker thread. Add and Flush change
 * the queue under mutex_ and wake Run, which asks Due whether to send and otherwise sleeps until
 * the next moment that could change the answer. The lock is released during the transfer, so
 * sequence numbers are used afterwards to work out which sent lines are still queued.
 */
#include "services/analytics/BatchUploader.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "services/common/Http.h"

namespace services {

using Clock = std::chrono::steady_clock;

BatchUploader::BatchUploader(BatchUploaderOptions options) : options_(std::move(options)) {
    // With a batch size of 0, Run would find a batch due while taking no lines from the queue, and
    // would post empty bodies over and over.
    options_.batchSize = std::max<std::size_t>(1, options_.batchSize);
    // The queue must be able to hold a full batch: sizes of 20 and 5 become 20 and 20.
    options_.maxPending = std::max(options_.maxPending, options_.batchSize);
    // Started last, since Run reads the options adjusted above.
    thread_ = std::thread([this] { Run(); });
}

BatchUploader::~BatchUploader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BatchUploader::Add(std::string line) {
    {
        std::lock_guard lock(mutex_);
        if (lines_.empty()) oldestAt_ = Clock::now();
        lines_.push_back(std::move(line));
        while (lines_.size() > options_.maxPending) DropFront();
    }
    wake_.notify_one();
}

void BatchUploader::Flush() {
    {
        std::lock_guard lock(mutex_);
        flushRequested_ = true;
    }
    wake_.notify_one();
}

void BatchUploader::DropFront() {
    lines_.pop_front();
    ++firstSeq_;
}

std::size_t BatchUploader::pending() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

bool BatchUploader::Due(Clock::time_point now) const {
    // The retry time holds back flushes and full batches too.
    if (lines_.empty() || now < retryAt_) return false;
    return flushRequested_ || lines_.size() >= options_.batchSize || now - oldestAt_ >= options_.interval;
}

void BatchUploader::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto now = Clock::now();
        if (!Due(now)) {
            if (lines_.empty()) {
                // Cleared once the queue is empty, so one flush can send several batches but does
                // not push out lines added later.
                flushRequested_ = false;
                wake_.wait(lock);
            } else {
                auto at = std::max(retryAt_, oldestAt_ + options_.interval);
                // A batch already wanted waits for the retry time alone, not for its oldest line's
                // age.
                if (flushRequested_ || lines_.size() >= options_.batchSize) at = retryAt_;
                wake_.wait_until(lock, std::max(at, now + std::chrono::milliseconds(1)));
            }
            continue;
        }
        const std::size_t count = std::min(lines_.size(), options_.batchSize);
        // With firstSeq_ 100 and 20 lines sent, this is 120. If 5 of them are dropped during the
        // transfer, firstSeq_ is 105 and success removes the other 15.
        const std::uint64_t sentEnd = firstSeq_ + count;
        std::string body;
        for (std::size_t i = 0; i < count; ++i) body += lines_[i] + "\n";
        lock.unlock();

        HttpRequest request;
        request.method = "POST";
        request.url = options_.url;
        request.body = std::move(body);
        request.headers = {"Content-Type: application/x-ndjson"};
        request.timeout = options_.transferTimeout;
        // Lets the destructor's stopping_ flag cancel the transfer, so the join need not wait for
        // the full timeout.
        request.cancel = &stopping_;
        const HttpResponse response = HttpSend(request);

        lock.lock();
        if (response.ok()) {
            // Lines added meanwhile sit behind the batch, and some of the batch may have been
            // dropped already to make room: only what is left of the sent lines goes.
            while (!lines_.empty() && firstSeq_ < sentEnd) DropFront();
            if (!lines_.empty()) oldestAt_ = Clock::now();
            ++uploaded_;
        } else if (!stopping_) {
            ++failed_;
            retryAt_ = Clock::now() + options_.interval;
            engine::Debug::LogWarning("[Analytics] Upload failed (" +
                                      (response.completed() ? "HTTP " + std::to_string(response.status) : response.errorText) +
                                      "); will try again");
        }
    }
}

}  // namespace services
