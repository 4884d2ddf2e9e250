#include "engine/core/FrameRequest.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
// Main thread only, like the rest of the frame loop.
bool g_requested = true;
// A fresh program draws its first frame.
const StaticReset resetRequest("FrameRequest", [] { g_requested = true; }, StaticReset::Stage::Engine);
}  // namespace

void RequestFrame() { g_requested = true; }

bool TakeFrameRequest() {
    const bool was = g_requested;
    g_requested = false;
    return was;
}

}  // namespace engine
