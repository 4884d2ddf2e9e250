// The window loop on a still screen: it stops drawing and sleeps, and still runs a timer on
// time and wakes for work posted from another thread. SDL's dummy video driver stands in for a
// display.

#include <gtest/gtest.h>

#include <thread>

#include "RenderFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"

namespace test {
namespace {

struct Clock : engine::Component {};

TEST_F(RenderTest, AStillWindowRestsYetRunsItsTimerOnTimeAndWakesForPostedWork) {
    engine::render::Window window;
    std::string error;
    ASSERT_TRUE(window.Open({270, 480, "rest"}, error)) << error;
    MakeCanvas(engine::Color::Black());
    auto* clock = engine::GameObject::Create("Clock")->AddComponent<Clock>();

    int64_t framesAtTimer = 0;
    double timerAt = 0, postedAt = 0, postedRan = 0;
    clock->Invoke([&] {
        framesAtTimer = engine::Time::frameCount();
        timerAt = engine::Time::timeAsDouble();  // game time follows the clock in a window
    }, 0.6f);
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        postedAt = engine::Time::realtimeSinceStartup();
        engine::MainThread::Post([&] {
            postedRan = engine::Time::realtimeSinceStartup();
            engine::Application::Quit();
        });
    });
    window.Run();
    worker.join();

    EXPECT_GE(timerAt, 0.6);
    EXPECT_LT(timerAt, 0.7) << "the timer woke the resting loop, not the next rest tick";
    EXPECT_LT(framesAtTimer, 20) << "a still screen rests instead of playing 36 frames";
    EXPECT_LT(postedRan - postedAt, 0.1) << "posted work wakes the loop rather than waiting for the rest tick";
}

}  // namespace
}  // namespace test
