#pragma once
// The base of the screen tests that play the headless game in-process through the script
// runner, as a player taps it: the game launched on a scratch data folder, script lines run
// one step at a time, and the geometry the layout checks read off the screen's objects.
//
// Kept apart from Support.h, whose helpers run the built program out of process and are used
// by tests that do not link the game.

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "app/Script.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/Support.h"

namespace test {

// `Base` is ::testing::Test or a ::testing::TestWithParam.
template <class Base = ::testing::Test>
class ScriptedTest : public Base {
protected:
    explicit ScriptedTest(app::HeadlessGame::Options options) : game(options) {}

    // Quiets the log, keeps the game's data in the scratch folder, launches and waits for the
    // tutorial map a new player opens on. Call it through ASSERT_NO_FATAL_FAILURE.
    void Launch() {
        engine::Debug::SetEchoToStderr(false);
        AssetsFolder();
        engine::Application::persistentDataPath((dir.path() / "data").string());
        std::string error;
        ASSERT_TRUE(game.Start(error)) << error;
        ASSERT_EQ(Step("wait-scene Map_Tutorial"), "");
    }

    // Quits the game; given a seed, also puts the process back as a relaunch with that seed
    // finds it. The log echoes again afterwards.
    void End(std::optional<uint64_t> relaunchSeed = std::nullopt) {
        game.End();
        if (relaunchSeed) app::ResetForRelaunch(*relaunchSeed);
        engine::Debug::SetEchoToStderr(true);
    }

    // Runs script lines; the reason the first one that cannot be done fails, else empty.
    std::string Step(const std::string& lines) {
        try {
            runner.RunAll(lines);
        } catch (const app::ScriptError& e) {
            return e.what();
        }
        return {};
    }

    Scratch dir;
    app::HeadlessGame game;
    std::ostringstream out;
    app::ScriptRunner runner{game, out};
};

// Where an object stands on the screen.
inline engine::Rect RectOf(engine::GameObject* go) { return engine::ui::RectTransform::Of(go)->WorldRect(); }

// Whether `inner` lies within `outer`, half a unit of rounding allowed.
inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    const float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
}

// Whether the two share any area (touching edges do not).
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace test
