// The browser's backend of services::BatchUploader: the batching rules of the desktop's
// uploader thread, on the main thread. A page timer (emscripten_set_timeout) wakes it when the
// next batch is due, and the browser's fetch sends the batch; one transfer at a time.

#include "services/analytics/BatchUploader.h"

#include <emscripten/eventloop.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "services/common/Http.h"
#include "services/common/Worker.h"

namespace services {

using Clock = std::chrono::steady_clock;

struct BatchUploader::Page {
    BatchUploader* owner = nullptr;  // cleared when the uploader goes
    Worker worker{"Analytics"};
    int timer = 0;
    bool sending = false;
};

BatchUploader::BatchUploader(BatchUploaderOptions options) : options_(std::move(options)) {
    options_.batchSize = std::max<std::size_t>(1, options_.batchSize);
    options_.maxPending = std::max(options_.maxPending, options_.batchSize);
    page_ = std::make_shared<Page>();
    page_->owner = this;
}

BatchUploader::~BatchUploader() {
    stopping_ = true;
    if (page_->timer) emscripten_clear_timeout(page_->timer);
    page_->owner = nullptr;  // a transfer in flight answers to no one
}

void BatchUploader::Add(std::string line) {
    if (lines_.empty()) oldestAt_ = Clock::now();
    lines_.push_back(std::move(line));
    while (lines_.size() > options_.maxPending) DropFront();
    Schedule();
}

void BatchUploader::Flush() {
    flushRequested_ = true;
    Schedule();
}

void BatchUploader::DropFront() {
    lines_.pop_front();
    ++firstSeq_;
}

std::size_t BatchUploader::pending() const { return lines_.size(); }

bool BatchUploader::Due(Clock::time_point now) const {
    if (lines_.empty() || now < retryAt_) return false;
    return flushRequested_ || lines_.size() >= options_.batchSize || now - oldestAt_ >= options_.interval;
}

void BatchUploader::Schedule() {
    if (stopping_ || page_->sending) return;
    if (page_->timer) {
        emscripten_clear_timeout(page_->timer);
        page_->timer = 0;
    }
    if (lines_.empty()) {
        flushRequested_ = false;
        return;
    }
    const auto now = Clock::now();
    auto at = std::max(retryAt_, oldestAt_ + options_.interval);
    if (flushRequested_ || lines_.size() >= options_.batchSize) at = retryAt_;
    const double ms = std::max<double>(0, std::chrono::duration<double, std::milli>(at - now).count());
    // The timer holds the page's token, not the uploader: one that fires late finds it gone.
    page_->timer = emscripten_set_timeout(
        [](void* user) {
            auto* page = static_cast<std::weak_ptr<Page>*>(user);
            if (auto p = page->lock(); p && p->owner) {
                p->timer = 0;
                p->owner->SendDue();
            }
            delete page;
        },
        ms, new std::weak_ptr<Page>(page_));
}

void BatchUploader::SendDue() {
    if (stopping_ || page_->sending) return;
    if (!Due(Clock::now())) return Schedule();
    const std::size_t count = std::min(lines_.size(), options_.batchSize);
    const std::uint64_t sentEnd = firstSeq_ + count;
    std::string body;
    for (std::size_t i = 0; i < count; ++i) body += lines_[i] + "\n";

    HttpRequest request;
    request.method = "POST";
    request.url = options_.url;
    request.body = std::move(body);
    request.headers = {"Content-Type: application/x-ndjson"};
    request.timeout = options_.transferTimeout;
    // No cancel flag of the uploader's own: the answer may come after it has gone. The page's
    // worker, which the answer keeps alive, stands for it, and `owner` tells whether it is gone.
    page_->sending = true;
    HttpSendFrom(page_->worker, std::move(request), [page = page_, sentEnd](HttpResponse response) {
        page->sending = false;
        BatchUploader* self = page->owner;
        if (!self) return;
        if (response.ok()) {
            // Lines added meanwhile sit behind the batch, and some of the batch may have been
            // dropped already to make room: only what is left of the sent lines goes.
            while (!self->lines_.empty() && self->firstSeq_ < sentEnd) self->DropFront();
            if (!self->lines_.empty()) self->oldestAt_ = Clock::now();
            ++self->uploaded_;
        } else {
            ++self->failed_;
            self->retryAt_ = Clock::now() + self->options_.interval;
            engine::Debug::LogWarning("[Analytics] Upload failed (" +
                                      (response.completed() ? "HTTP " + std::to_string(response.status) : response.errorText) +
                                      "); will try again");
        }
        self->Schedule();
    });
}

}  // namespace services
