// Objects that survive scene changes: the library's KeepAcrossScenes and the game's KeepAlive.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "tools/KeepAcrossScenes.h"
#include "tools/KeepAlive.h"
#include "tests/engine/core/Recorder.h"

using Quarn::Utils::Components::SceneManagment::KeepAcrossScenes;
using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

namespace {

// Every case starts in scene "A", so the objects it creates belong to that scene and go with it
// when "B" is loaded, unless something keeps them. SceneA_Object is the control that must
// disappear.
class KeepAcrossScenesTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        SceneManager::Register("A", [](engine::Scene&) { GameObject::Create("SceneA_Object"); });
        SceneManager::Register("B", [](engine::Scene&) {});
        SceneManager::LoadSceneImmediate("A");
    }
    void TearDown() override {
        test::EngineTest::TearDown();
        SceneManager::ClearRegistry();
    }
};

TEST_F(KeepAcrossScenesTest, MovesAChildToTheTopKeepsItAndRunsCallOnMove) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Loader", parent);
    // Switched off first, so the listener below is attached before the component wakes and moves
    // the object.
    child->SetActive(false);
    auto* keep = child->AddComponent<KeepAcrossScenes>();
    bool movedFirst = false;
    int calls = 0;
    // The state is read inside the callback, which proves the order: the child has already left
    // its parent and joined the kept scene when callOnMove runs.
    keep->callOnMove.AddListener([&] {
        movedFirst = child->parent() == nullptr && child->scene() == SceneManager::KeptScene();
        ++calls;
    });
    EXPECT_EQ(calls, 0);  // nothing happens before the object wakes
    child->SetActive(true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(movedFirst);
    EXPECT_EQ(parent->childCount(), 0u);

    // Both refs are taken while the objects live. The old parent ends with scene "A", the child
    // does not, and a second scene load does not run the callback again.
    Ref<GameObject> parentRef(parent), childRef(child);
    SceneManager::LoadSceneImmediate("B");
    EXPECT_FALSE(parentRef);
    ASSERT_TRUE(childRef);
    EXPECT_EQ(GameObject::Find("Loader"), child);
    EXPECT_EQ(GameObject::Find("SceneA_Object"), nullptr);
    EXPECT_EQ(calls, 1);
}

// KeepAlive acts later than KeepAcrossScenes, which moves its object on waking. Until the first
// tick the object still belongs to the scene it was created in.
TEST_F(KeepAcrossScenesTest, KeepAliveKeepsItsObjectFromItsFirstFrame) {
    GameObject* kept = GameObject::Create("Music");
    kept->AddComponent<KeepAlive>();
    Ref<GameObject> ref(kept);
    EXPECT_NE(kept->scene(), SceneManager::KeptScene());  // not before its first frame
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(kept->scene(), SceneManager::KeptScene());
    SceneManager::LoadSceneImmediate("B");
    EXPECT_TRUE(ref);
    EXPECT_EQ(GameObject::Find("Music"), kept);
}

}  // namespace
