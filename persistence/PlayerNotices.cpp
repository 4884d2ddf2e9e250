/*
 * Keeps the waiting notices in one process-wide queue, in posting order, which the static reset
 * empties between runs.
 */
#include "persistence/PlayerNotices.h"

#include <algorithm>
#include <deque>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace persistence {
namespace {
std::deque<std::string>& Queue() {
    static std::deque<std::string> queue;
    return queue;
}
const engine::StaticReset resetQueue("PlayerNotices", [] { Queue().clear(); });
}  // namespace

void PostNotice(const std::string& text) {
    auto& queue = Queue();
    // The whole text is compared with the waiting ones; once taken, the same text can be queued
    // again.
    if (std::find(queue.begin(), queue.end(), text) != queue.end()) return;
    engine::Debug::Log("[Notice] " + text);
    queue.push_back(text);
}

std::optional<std::string> TakeNotice() {
    auto& queue = Queue();
    if (queue.empty()) return std::nullopt;
    std::string text = std::move(queue.front());
    queue.pop_front();
    return text;
}

bool HasNotice() { return !Queue().empty(); }

}  // namespace persistence
