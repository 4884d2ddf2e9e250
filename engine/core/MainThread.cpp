#include "engine/core/MainThread.h"

#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Guard.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
std::thread::id g_main = std::this_thread::get_id();
std::function<void()> g_wake;  // guarded by g_mutex

// Answers posted for a game that is gone are dropped, not run into the next one. Which thread
// is the main one and who wakes the window belong to the front end.
const StaticReset resetQueue("MainThread.queue", [] {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}, StaticReset::Stage::Engine);
const StaticReset resetBinding("MainThread.binding", [] {
    MainThread::BindToCurrentThread();
    MainThread::SetWakeHandler(nullptr);
}, StaticReset::Stage::Platform);
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::function<void()> wake;
    {
        std::lock_guard lock(g_mutex);
        g_queue.push_back(std::move(fn));
        wake = g_wake;
    }
    if (wake) wake();
}

void MainThread::SetWakeHandler(std::function<void()> wake) {
    std::lock_guard lock(g_mutex);
    g_wake = std::move(wake);
}

int MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    for (auto& fn : batch) Guard("main-thread queue", fn);
    return static_cast<int>(batch.size());
}

size_t MainThread::Pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

void MainThread::BindToCurrentThread() { g_main = std::this_thread::get_id(); }
bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_main; }

}  // namespace engine
