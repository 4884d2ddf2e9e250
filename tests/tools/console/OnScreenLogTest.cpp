// The on-screen log: its rich text, the toggle, and its removal from a shipped build.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "tools/console/DebugBase.h"
#include "tools/console/DebugLogger.h"
#include "tools/console/DebugLoggerInstance.h"
#include "tools/console/DebugManager.h"

namespace {

using namespace Quarn::Utils::Components::Debug;
using engine::LogType;

// The log's own behaviour is that of a build that keeps it, whatever this test program's build
// type; the shipped build's removal has its own test.
class OnScreenLog : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        DebugLogger::ResetForTests();
        DebugBase::keep = true;
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        DebugLogger::ResetForTests();
        DebugBase::keep = DebugBase::DevBuild();
        engine::ui::Input::Reset();
        engine::Debug::SetEchoToStderr(true);
    }
};

TEST_F(OnScreenLog, RepeatsShowAsPlusSignsAndTracesIndented) {
    for (int i = 0; i < 3; ++i) DebugLogger::LogCallback("Saved", "", LogType::Log);
    EXPECT_EQ(DebugLogger::text, "\n\n<color=white>Saved</color>\n++");

    // A warning after the run starts a paragraph; its two trace lines are indented.
    DebugLogger::LogCallback("Low food", "a()\nb()", LogType::Warning);
    EXPECT_EQ(DebugLogger::text, "\n\n<color=white>Saved</color>\n++\n\n<color=yellow>Low food</color>\n<color=white>   a()\n   b()\n</color>");

    // The same warning with another trace is a new line, not a repeat; the same log is a
    // repeat whatever its trace.
    DebugLogger::ResetForTests();
    DebugLogger::LogCallback("x", "t1", LogType::Error);
    DebugLogger::LogCallback("x", "t2", LogType::Error);
    EXPECT_EQ(DebugLogger::text.find('+'), std::string::npos);
    DebugLogger::LogCallback("y", "t1", LogType::Log);
    DebugLogger::LogCallback("y", "t2", LogType::Log);
    EXPECT_EQ(DebugLogger::text.back(), '+');
}

TEST_F(OnScreenLog, TheLabelFollowsTheEngineLogAndShowsTheNewestPart) {
    auto* instance = engine::GameObject::Create("DebugLog")->AddComponent<DebugLoggerInstance>();
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
    instance->_label = label;
    engine::Engine::Tick(0.02f);  // Start: Init
    engine::Debug::Log("hello");
    EXPECT_NE(label->text.find("hello"), std::string::npos);
    instance->Init();  // a second Init does not subscribe twice
    engine::Debug::Log("again");
    EXPECT_EQ(label->text.find("again"), label->text.rfind("again"));

    for (int i = 0; i < 2000; ++i) engine::Debug::Log("line " + std::to_string(i));
    EXPECT_GT(DebugLogger::text.size(), DebugLogger::kShownTail);
    EXPECT_LE(label->text.size(), DebugLogger::kShownTail);
    EXPECT_NE(label->text.find("line 1999"), std::string::npos);
    EXPECT_EQ(label->text.front(), '<');  // cut at a line start
}

TEST_F(OnScreenLog, OneGestureTogglesOnce) {
    auto* manager = engine::GameObject::Create("DebugLog")->AddComponent<DebugManager>();
    std::vector<bool> raised;
    manager->enebleEvent.AddListener([&](bool on) { raised.push_back(on); });
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(raised, std::vector<bool>{false});  // Init shows the starting state

    using engine::ui::Input;
    Input::BeginFrame();
    for (int f = 0; f < 5; ++f) Input::TouchDown(f, {10.0f * f, 10});
    for (int i = 0; i < 10; ++i) {  // held for many steps
        engine::Engine::Tick(0.02f);
        Input::BeginFrame();
    }
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    Input::TouchUp(4, {40, 10});
    for (int i = 0; i < 2; ++i) {  // the lifted finger counts until its frame ends
        engine::Engine::Tick(0.02f);
        Input::BeginFrame();
    }
    // The back-quote, pressed in one frame, counts once even when that frame has no step.
    Input::KeyDown(engine::ui::KeyCode::BackQuote);
    engine::Engine::Tick(0.001f);
    Input::BeginFrame();
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
}

TEST_F(OnScreenLog, AShippedBuildRemovesItUnlessTheSwitchKeepsIt) {
    for (bool keep : {false, true}) {
        DebugBase::keep = keep;
        engine::GameObject* go = engine::GameObject::Create("DebugLog");
        auto* label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
        auto* instance = go->AddComponent<DebugLoggerInstance>();
        instance->_label = label;
        auto* manager = go->AddComponent<DebugManager>();
        int raised = 0;
        manager->enebleEvent.AddListener([&](bool) { ++raised; });
        // An initialiser that reaches the components in their first frame does not bring a
        // removed log back.
        instance->Init();
        manager->Init();
        engine::Ref<engine::GameObject> ref(go);
        engine::Engine::Tick(0.02f);
        EXPECT_EQ(ref.get() != nullptr, keep) << keep;
        EXPECT_EQ(DebugLogger::initilized, keep) << keep;
        EXPECT_EQ(raised, keep ? 2 : 0) << keep;
        if (ref) engine::GameObject::DestroyImmediate(ref.get());
        DebugLogger::ResetForTests();
    }
}

}  // namespace
