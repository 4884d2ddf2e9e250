#pragma once
// Where the save files' disk work runs, so that no frame waits on the disk. The game takes a
// snapshot of what to write on the main thread and hands the writing over; the writer runs the
// work in the order it was handed over, one piece after the other, and tells the main thread how
// each piece went.
//
// Two backends:
//   a writer thread      (desktop and phones): the work runs on a thread of its own;
//   a main-loop task     (platforms without threads): one piece of work per turn of the main
//                        loop, between frames.
// Both tell their results through the engine's main-thread queue (engine/core/MainThread.h), so
// `done` always runs on the main thread, at the start of a later frame, or inside Drain.

#include <functional>
#include <memory>

namespace Quarn::Utils::PersistantSave {

class SaveWriter {
public:
    // Disk work; true when it went through. Runs off the frame, so it touches nothing the main
    // thread uses without a lock.
    using Work = std::function<bool()>;
    // Told on the main thread whether the work went through.
    using Done = std::function<void(bool)>;

    virtual ~SaveWriter() = default;

    // Queues work behind everything queued before it. Main thread.
    virtual void Post(Work work, Done done) = 0;
    // Tells the results of finished work. Main thread; the engine's queue calls it.
    virtual void Pump() = 0;
    // Runs or waits for everything queued, then tells every result. Main thread; for the quit,
    // a load and tests, never for a frame.
    virtual void Drain() = 0;
    // Work queued, running, or finished but not yet told.
    virtual bool Busy() const = 0;
};

std::unique_ptr<SaveWriter> MakeThreadSaveWriter();
std::unique_ptr<SaveWriter> MakeMainLoopSaveWriter();

}  // namespace Quarn::Utils::PersistantSave
