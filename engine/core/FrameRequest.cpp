#include "engine/core/FrameRequest.h"

namespace engine {

namespace {
// Main thread only, like the rest of the frame loop.
bool g_requested = true;
}  // namespace

void RequestFrame() { g_requested = true; }

bool TakeFrameRequest() {
    const bool was = g_requested;
    g_requested = false;
    return was;
}

}  // namespace engine
