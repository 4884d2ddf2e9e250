/*
 * Drives SceneManager through its loading modes: at once, after the current frame, spread over
 * several frames, and additively. The fixture registers two scenes whose builders create one named
 * object each, so GameObject::Find tells which scenes are present. The first scene's object
 * carries a Recorder, whose journal entries prove that replacing the scene destroyed it. Deferred
 * loads move on only when the test calls Engine::Tick.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

class Scenes : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("First", [](Scene&) {
            GameObject::Create("FirstObject")->AddComponent<test::Recorder>()->tagName = "first";
        });
        // Registered after First, so its build index is 1, which a test below checks.
        SceneManager::Register("Second", [](Scene&) { GameObject::Create("SecondObject"); });
    }
};

TEST_F(Scenes, AsyncLoadReportsProgressOverFramesAndReplacesTheScene) {
    SceneManager::LoadSceneImmediate("First");
    auto* kept = GameObject::Create("Kept");
    // Kept belongs to First and would be destroyed with it without this call.
    GameObject::DontDestroyOnLoad(kept);
    Engine::Tick(0.016f);

    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    bool completed = false;
    op->completed = [&] { completed = true; };
    // The first sample is taken before any tick, so it must be exactly 0.
    std::vector<float> progress{op->progress()};
    int frames = 0;
    // The cap of 10 ends the loop if the load never finishes; the completed check then fails
    // instead of the test hanging.
    while (!op->isDone() && frames < 10) {
        Engine::Tick(0.016f);
        progress.push_back(op->progress());
        ++frames;
    }
    EXPECT_TRUE(completed);
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_EQ(GameObject::Find("FirstObject"), nullptr);
    EXPECT_NE(GameObject::Find("SecondObject"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(Only("first:OnDestroy").size(), 1u);
}

TEST_F(Scenes, LoadSceneTakesEffectAfterTheFrameAndUnknownNamesFail) {
    SceneManager::LoadSceneImmediate("First");
    SceneManager::LoadScene("Second");
    // LoadScene only queues the change: First stays active until the tick ends.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    Engine::Tick(0.016f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::BuildIndexOf("Second"), 1);
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadSceneImmediate("First");
    SceneManager::LoadSceneImmediate("Second", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    EXPECT_NE(GameObject::Find("FirstObject"), nullptr);
    EXPECT_NE(GameObject::Find("SecondObject"), nullptr);
}
