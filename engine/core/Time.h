#pragma once
// Frame timing as game code reads it. The engine advances it once per frame.

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }            // game seconds of this frame
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(time_); }  // game seconds since start
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double realtimeSinceStartup();                      // wall seconds since start
    static int64_t frameCount() { return frameCount_; }
    static float fixedDeltaTime() { return 0.02f; }             // the 50 Hz fixed step
    static float timeScale() { return timeScale_; }
    static void timeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

private:
    friend class Engine;
    static void BeginFrame(float unscaledDt);
    static void Reset();

    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline float timeScale_ = 1;
};

}  // namespace engine
