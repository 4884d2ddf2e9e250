/*
 * Advances the scaled and unscaled clocks by one frame step.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

namespace {
const auto g_start = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

void Time::BeginFrame(float unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    unscaledDeltaTime_ = unscaledDt;
    // At a timeScale_ of 0.5, a 0.02 s frame adds 0.01 to time_ and 0.02 to unscaledTime_.
    deltaTime_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = unscaledTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
}

}  // namespace engine
