#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
struct Runner : Component {
    std::vector<std::string> log;
    Routine Inner() {
        log.push_back("inner start");
        co_await NextFrame{};
        log.push_back("inner end");
    }
    Routine Outer() {
        log.push_back("outer start");
        co_await WaitForSeconds{0.5f};
        log.push_back("after wait");
        co_await Inner();
        log.push_back("outer end");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};
}  // namespace

class Routines : public test::EngineTest {};

TEST_F(Routines, WaitsForGameTimeFramesAndNestedRoutines) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    r->StartRoutine(r->Outer());
    EXPECT_EQ(r->log, (std::vector<std::string>{"outer start"}));  // first step runs at once
    for (int i = 0; i < 4; ++i) Engine::Tick(0.1f);
    EXPECT_EQ(r->log.size(), 1u);
    Engine::Tick(0.1f);  // 0.5 s reached
    EXPECT_EQ(r->log, (std::vector<std::string>{"outer start", "after wait", "inner start"}));
    Engine::Tick(0.1f);
    EXPECT_EQ(r->log.back(), "outer end");
    EXPECT_EQ(r->RunningRoutines(), 0u);
}

TEST_F(Routines, TimersStopAndRoutinesEndWithTheirComponent) {
    auto* go = GameObject::Create("T");
    auto* r = go->AddComponent<Runner>();
    int calls = 0;
    r->InvokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
    auto once = r->Invoke([&] { calls += 100; }, 0.25f);
    r->StopRoutine(once);
    for (int i = 0; i < 5; ++i) Engine::Tick(0.1f);
    EXPECT_EQ(calls, 5);
    GameObject::Destroy(go);
    Engine::Tick(0.1f);
    Engine::Tick(0.1f);
    EXPECT_EQ(calls, 6);  // the destroying frame still ran it
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    auto* r = GameObject::Create("X")->AddComponent<Runner>();
    r->StartRoutine(r->Throws());
    r->StartRoutine(r->Outer());
    Engine::Tick(0.6f);
    Engine::Tick(0.1f);
    EXPECT_EQ(r->log.back(), "outer end");
    EXPECT_EQ(r->RunningRoutines(), 0u);
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutines) {
    auto* go = GameObject::Create("D");
    auto* r = go->AddComponent<Runner>();
    r->StartRoutine(r->Outer());
    go->SetActive(false);
    go->SetActive(true);
    Engine::Tick(1.0f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"outer start"}));
}

// What a resting front end sleeps until: the earliest timed wait, in real seconds at the
// current time scale; a frame wait is due at once, a condition never counts.
TEST_F(Routines, NextDueInIsTheEarliestTimedWait) {
    auto* r = GameObject::Create("D")->AddComponent<Runner>();
    Engine::Tick(0.1f);  // Start has run: nothing is due
    EXPECT_FALSE(Engine::NextDueIn().has_value());

    bool go = false;
    r->StartRoutine([&]() -> Routine { co_await WaitUntil{[&] { return go; }}; }());
    r->Invoke([] {}, 2.0f);
    EXPECT_NEAR(Engine::NextDueIn().value_or(-1), 2.0, 1e-6);
    r->StartRoutine(r->Outer());  // waits 0.5 s
    Engine::Tick(0.3f);
    EXPECT_NEAR(Engine::NextDueIn().value_or(-1), 0.2, 1e-6);
    Time::timeScale(0.5f);
    EXPECT_NEAR(Engine::NextDueIn().value_or(-1), 0.4, 1e-6);
    Time::timeScale(0);
    EXPECT_FALSE(Engine::NextDueIn().has_value()) << "game time stands still";
    Time::timeScale(1);
    Engine::Tick(0.2f);  // Outer goes on into Inner, which waits for the next frame
    EXPECT_EQ(Engine::NextDueIn().value_or(-1), 0.0);
}
