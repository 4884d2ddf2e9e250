/*
 * Checks that resets registered by static StaticReset objects run in a fixed order and return the
 * engine to its starting state. A registration gives a name, a function and optionally a stage;
 * here the game resets run first, then engine, then platform, sorted by name within a stage. The
 * test resets write to a shared journal, which is cleared before a run and compared after it.
 * StaticReset::All covers the platform stage, while Relaunch leaves it out.
 */
#include "engine/core/StaticReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/GameTest.h"

namespace {

using engine::StaticReset;
using Stage = engine::StaticReset::Stage;

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// A single instance the way the game writes one: set on Awake, its reset registered beside it.
class Keeper : public engine::Component {
public:
    static Keeper* instance;
    void Awake() override { instance = this; }
    // Records whether the instance was still set. If the game resets ran before the components
    // were destroyed, zz.test.a would have nulled it and the other text would appear.
    void OnDestroy() override { Journal().push_back(instance == this ? "OnDestroy sees its instance" : "OnDestroy too late"); }
};
Keeper* Keeper::instance = nullptr;

// Registered out of order and across stages on purpose: the run order must not depend on it.
const StaticReset r1("zz.test.b", [] { Journal().push_back("game b"); });
// Platform state outlives a relaunch, so this line must appear after All and be absent after
// Relaunch.
const StaticReset r2("zz.test.platform", [] { Journal().push_back("platform"); }, Stage::Platform);
const StaticReset r3("zz.test.engine", [] { Journal().push_back("engine"); }, Stage::Engine);
// Registered after zz.test.b but runs before it, since names decide the order within a stage.
const StaticReset r4("zz.test.a", [] {
    Journal().push_back("game a");
    Keeper::instance = nullptr;
});

// Keeps only the lines written by Keeper and the four resets above; rfind with position 0 is a
// prefix test.
std::vector<std::string> Ours() {
    std::vector<std::string> out;
    for (const auto& line : Journal())
        if (line.rfind("OnDestroy", 0) == 0 || line.find("game") == 0 || line == "engine" || line == "platform")
            out.push_back(line);
    return out;
}

class StaticResetTest : public test::GameTest {};

TEST_F(StaticResetTest, RunsStageByStageByNameAndARelaunchKeepsThePlatform) {
    // Registered from other files while they initialised: the engine's own pieces are there.
    const auto names = StaticReset::Names();
    for (const char* name : {"Engine.Shutdown", "Random", "Debug.E_LogMessage", "SceneManager.registry", "zz.test.a"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Shutdown has to lead, so that components get OnDestroy while the game's statics still hold
    // their values.
    EXPECT_EQ(names.front(), "Engine.Shutdown");

    engine::GameObject::Create("Keeper")->AddComponent<Keeper>();
    ASSERT_NE(Keeper::instance, nullptr);
    Journal().clear();
    StaticReset::All();
    EXPECT_EQ(Ours(), (std::vector<std::string>{"OnDestroy sees its instance", "game a", "game b", "engine", "platform"}));
    EXPECT_EQ(Keeper::instance, nullptr);
    EXPECT_EQ(engine::Engine::LiveComponentCount(), 0u);

    // Keeper is already gone, so the second run has no OnDestroy line.
    Journal().clear();
    StaticReset::Relaunch();
    EXPECT_EQ(Ours(), (std::vector<std::string>{"game a", "game b", "engine"}));
}

TEST_F(StaticResetTest, TheEnginesOwnStateComesBackAsAtStartAndTheDataFolderStaysForARelaunch) {
    int heard = 0;
    // The address of heard identifies the listener. The lambda refers to a local, so it must be
    // dropped before the test returns; Relaunch does that.
    engine::Debug::E_LogMessage.Add(&heard, [&](const std::string&, const std::string&, engine::LogType) { ++heard; });
    engine::SceneManager::Register("Somewhere", [](engine::Scene&) {});
    // The process id keeps test processes running side by side out of each other's folder.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("realms-static-reset-" + std::to_string(::getpid()))).string();
    engine::Application::persistentDataPath(folder);

    StaticReset::Relaunch();
    // Silenced again after the reset, so the next log line stays out of the test output.
    engine::Debug::SetEchoToStderr(false);
    engine::Debug::Log("after the relaunch");
    EXPECT_EQ(heard, 0) << "log listeners are the game's";
    EXPECT_FALSE(engine::SceneManager::IsRegistered("Somewhere"));
    EXPECT_EQ(engine::Application::persistentDataPath(), folder);

    // Unlike Relaunch, the full reset also empties the data path, so the cleanup below uses the
    // local copy in folder.
    StaticReset::All();
    EXPECT_TRUE(engine::Debug::EchoToStderr());
    EXPECT_EQ(engine::Application::persistentDataPath(), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
