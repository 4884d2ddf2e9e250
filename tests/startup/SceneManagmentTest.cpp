// The library's scene components: ReloadScene and its own SceneLoader.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "startup/SceneManagment/ReloadScene.h"
#include "startup/SceneManagment/SceneLoader.h"
#include "tests/engine/core/Recorder.h"

using engine::GameObject;
using engine::SceneManager;
namespace lib = Quarn::Utils::Components::SceneManagment;

namespace {

// Runs of the builder of "A". SetUp zeroes it before its own load of "A", so a test body begins at
// 1 and one reload makes it 2.
int g_builds = 0;

class SceneManagmentTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        g_builds = 0;
        SceneManager::Register("A", [](engine::Scene&) {
            ++g_builds;
            GameObject::Create("InA");
        });
        SceneManager::Register("B", [](engine::Scene&) { GameObject::Create("InB"); });
        SceneManager::LoadSceneImmediate("A");
    }
    // The registry is cleared last, after the base class has finished, so that "A", "B" and their
    // build indices do not carry over to later tests.
    void TearDown() override {
        test::EngineTest::TearDown();
        SceneManager::ClearRegistry();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(0.016f);
    }
};

TEST_F(SceneManagmentTest, ReloadBuildsTheActiveSceneAgainAfterTheFrame) {
    GameObject* old = GameObject::Find("InA");
    // The asking object is itself part of the active scene, so the reload takes it away too; a
    // reload carried out inside the call would destroy it while Reload() still runs.
    GameObject::Create("Reloader")->AddComponent<lib::ReloadScene>()->Reload();
    EXPECT_EQ(g_builds, 1);  // carried out at the end of the frame
    Frames(1);
    EXPECT_EQ(g_builds, 2);
    EXPECT_NE(GameObject::Find("InA"), nullptr);
    EXPECT_NE(GameObject::Find("InA"), old);
    EXPECT_EQ(GameObject::Find("Reloader"), nullptr);
}

TEST_F(SceneManagmentTest, InitLoadsTheSceneAtItsBuildIndexInItsMode) {
    auto* loader = GameObject::Create("Loader")->AddComponent<lib::SceneLoader>();
    loader->sceneIndex = SceneManager::BuildIndexOf("B");
    loader->loadSceneMode = engine::LoadSceneMode::Additive;
    loader->Init();
    Frames(10);
    EXPECT_NE(GameObject::Find("InB"), nullptr);
    EXPECT_NE(GameObject::Find("InA"), nullptr);  // added, not replaced

    auto* single = GameObject::Create("Single")->AddComponent<lib::SceneLoader>();
    single->sceneIndex = SceneManager::BuildIndexOf("A");
    // The mode is left at its default here, which must replace what is loaded: the additive "B"
    // goes, and "A" is built afresh as the active scene.
    single->Init();
    Frames(10);
    EXPECT_EQ(GameObject::Find("InB"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
}

}  // namespace
