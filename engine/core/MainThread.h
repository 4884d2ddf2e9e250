#pragma once
// The main-thread queue. Service I/O runs on worker threads and posts its completion here;
// the engine runs everything posted at the start of the next frame, on the main thread.

#include <functional>

namespace engine {

class MainThread {
public:
    // Thread-safe. The call runs at the start of the next frame, inside the exception boundary.
    static void Post(std::function<void()> fn);
    // Runs everything posted so far (called by the engine each frame). Returns how many ran.
    static int Drain();
    static size_t Pending();
    // Called (on the posting thread, after the call is queued) whenever something is posted,
    // so that a front end sleeping on a still screen wakes for a service's answer. Set it
    // before worker threads start; none clears it.
    static void SetWakeHandler(std::function<void()> wake);
    // The thread that first called this (the engine calls it at start-up) is the main thread.
    static void BindToCurrentThread();
    static bool IsMainThread();
};

}  // namespace engine
