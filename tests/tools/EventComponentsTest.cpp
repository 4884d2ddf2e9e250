// The scene-wiring components: lifecycle-point callbacks, the static frame-event relay and the
// ordered enabler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tools/KeepAcrossScenes.h"
#include "tests/engine/core/Recorder.h"
#include "tools/ChainOfEnable.h"
#include "tools/NonMonobehEvents.h"
#include "tools/OnEventFunctionComponent.h"

using namespace Quarn::Utils::Components;
using engine::Engine;
using engine::GameObject;
using engine::Ref;
using test::Journal;

namespace {

constexpr float kFrame = 0.02f;  // one fixed step per frame

// Cases read what happened from the shared Journal(): the component under test writes "fire" and
// test::Recorder writes its own callbacks, so the order between two components shows in a single
// list.
class EventComponents : public test::EngineTest {
protected:
    void TearDown() override {
        // Handlers capture the test's locals: drop them before shutdown destroys the relay.
        for (auto* e : {&NonMonobehEvents::OnStart, &NonMonobehEvents::OnUpdate, &NonMonobehEvents::OnAfterFrame,
                        &NonMonobehEvents::OnFixedStep, &NonMonobehEvents::OnHostDestroyed})
            e->Clear();
        test::EngineTest::TearDown();
        // Scene names live in a registry outside the fixture, so the "A" and "B" of one case are
        // dropped here before the next case registers its own.
        engine::SceneManager::ClearRegistry();
    }

    // A component authored on an inactive object, so its settings are in place before it wakes.
    static OnEventFunctionComponent* Authored(GameObject* host, EventFunctions at, EventFunctionsUpdates in) {
        host->SetActive(false);
        auto* c = host->AddComponent<OnEventFunctionComponent>();
        c->callAt = at;
        c->callIn = in;
        // The scene list `call` stays empty, so each firing adds exactly one entry and Fires()
        // needs no division.
        c->onEvent = [] { Journal().push_back("fire"); };
        return c;
    }

    // Counts only the "fire" entries, so anything else in the journal does not disturb the result.
    // The comparison adds 0 or 1 for each entry.
    static size_t Fires() {
        size_t n = 0;
        for (const auto& e : Journal()) n += e == "fire";
        return n;
    }
};

// Each row runs the same scenario with other flags set. The values combine as bits: 31 selects all
// five points, and their separate counts 1 + 2 + 1 + 2 + 1 give the expected 7.
TEST_F(EventComponents, CallAtFiresAtEachChosenLifecyclePoint) {
    struct Case {
        EventFunctions at;
        size_t fires;
    };
    // Scenario: wake and enable, two frames, switched off and on again, one frame, destroyed.
    const Case cases[] = {
        {EventFunctions::None, 0},
        {EventFunctions::Created, 1},
        {EventFunctions::Enabled, 2},   // again on reactivation
        {EventFunctions::Started, 1},
        {EventFunctions::Disabled, 2},  // switched off, and destroyed while active
        {EventFunctions::Destroyed, 1},
        {static_cast<EventFunctions>(17), 2},  // Created + Destroyed
        {static_cast<EventFunctions>(31), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.at));
        Journal().clear();
        GameObject* host = GameObject::Create("Host");
        Authored(host, c.at, EventFunctionsUpdates::None);
        host->SetActive(true);
        // Two frames before the switch-off and one after it: Started must fire in the first and
        // stay silent in the others, even after the object was enabled again.
        Engine::Tick(kFrame);
        Engine::Tick(kFrame);
        host->SetActive(false);
        host->SetActive(true);
        Engine::Tick(kFrame);
        // One more frame follows Destroy, so that a removal put off to the frame has happened
        // before the firings are counted.
        GameObject::Destroy(host);
        Engine::Tick(kFrame);
        EXPECT_EQ(Fires(), c.fires);
        // The count is read before this line, because shutting down also ends objects and could
        // add firings. Each row then begins with an empty world.
        Engine::Shutdown();
    }
}

// The recorder's Update and LateUpdate serve as marks, and the place of "fire" between them shows
// which part of the frame called it. kFrame is one fixed step long, so FixedStep fires once per
// tick, ahead of Update.
TEST_F(EventComponents, CallInFiresAtTheChosenPointsOfTheFrame) {
    using U = EventFunctionsUpdates;
    struct Case {
        U in;
        std::vector<std::string> frame;
    };
    const Case cases[] = {
        {U::None, {"r:Update", "r:LateUpdate"}},
        {U::FixedStep, {"fire", "r:Update", "r:LateUpdate"}},
        {U::EveryFrame, {"r:Update", "fire", "r:LateUpdate"}},
        {U::AfterFrame, {"r:Update", "r:LateUpdate", "fire"}},
        {U::FixedStep | U::EveryFrame | U::AfterFrame, {"fire", "r:Update", "fire", "r:LateUpdate", "fire"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.in));
        // The recorder is created before the host, and the EveryFrame and AfterFrame rows expect
        // its entry ahead of "fire". Swapping the two creations could change that order.
        GameObject::Create("Other")->AddComponent<test::Recorder>();
        GameObject* host = GameObject::Create("Host");
        Authored(host, EventFunctions::None, c.in);
        host->SetActive(true);
        Engine::Tick(kFrame);
        // The first frame also holds the waking and starting entries. Clearing after it leaves one
        // ordinary frame to compare.
        Journal().clear();
        Engine::Tick(kFrame);
        EXPECT_EQ(Journal(), c.frame);
        Engine::Shutdown();
    }
}

TEST_F(EventComponents, SceneListFiresBeforeCodeCallbackOnTheFirstFrameByDefault) {
    // The component is added to an active object and callAt and callIn are left alone, so this
    // pins the defaults. Handlers attached after AddComponent are still heard, because the default
    // point comes with the first frame and not on waking. The second tick adds nothing, so it
    // fires once.
    auto* c = GameObject::Create("Host")->AddComponent<OnEventFunctionComponent>();
    c->call.AddListener([] { Journal().push_back("call"); });
    c->onEvent = [] { Journal().push_back("onEvent"); };
    EXPECT_TRUE(Journal().empty());
    Engine::Tick(kFrame);
    Engine::Tick(kFrame);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"call", "onEvent"}));
}

// Looks at the root objects of every loaded scene and not at their children. The kept host is
// expected to be counted too, so the list of loaded scenes has to include the scene that keeps it.
size_t ObjectsNamed(const std::string& name) {
    size_t n = 0;
    for (engine::Scene* s : engine::SceneManager::LoadedScenes())
        for (GameObject* g : s->GetRootGameObjects()) n += g->name == name;
    return n;
}

TEST_F(EventComponents, InstanceIsCreatedOnceOnAKeptObject) {
    engine::SceneManager::Register("A", [](engine::Scene&) {});
    engine::SceneManager::Register("B", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneImmediate("A");

    // The first call creates the host object and its component; the second must hand back the same
    // pointer and leave a single root of that name.
    NonMonobehEvents* first = NonMonobehEvents::instance();
    EXPECT_EQ(NonMonobehEvents::instance(), first);
    EXPECT_EQ(ObjectsNamed("[NonMonobehEvents]"), 1u);
    EXPECT_NE(first->GetComponent<SceneManagment::KeepAcrossScenes>(), nullptr);

    // Loading "B" replaces "A". The relay stays because its host carries KeepAcrossScenes; without
    // that, instance() would have to build a second one and the handlers' source would change.
    engine::SceneManager::LoadSceneImmediate("B");
    EXPECT_EQ(NonMonobehEvents::instance(), first);
    EXPECT_EQ(GameObject::Find("[NonMonobehEvents]"), first->gameObject());
    EXPECT_EQ(ObjectsNamed("[NonMonobehEvents]"), 1u);
}

TEST_F(EventComponents, InstanceRelaysFrameEventsAndItsOwnDestruction) {
    int start = 0, update = 0, after = 0, fixed = 0, destroyed = 0;
    // Only the address of `key` matters: it is the owner under which all five handlers are added.
    int key = 0;
    NonMonobehEvents::OnStart.Add(&key, [&] { ++start; });
    NonMonobehEvents::OnUpdate.Add(&key, [&] { ++update; });
    NonMonobehEvents::OnAfterFrame.Add(&key, [&] { ++after; });
    NonMonobehEvents::OnFixedStep.Add(&key, [&] { ++fixed; });
    NonMonobehEvents::OnHostDestroyed.Add(&key, [&] { ++destroyed; });

    // The relay must exist before the frames run, since it is the component that turns them into
    // the static events. With the stray also relaying, `update` would read 4 after two ticks
    // instead of 2.
    NonMonobehEvents* relay = NonMonobehEvents::instance();
    // A stray copy that was never made the instance adds nothing.
    GameObject::Create("Stray")->AddComponent<NonMonobehEvents>();
    Engine::Tick(kFrame);
    Engine::Tick(kFrame);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(update, 2);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(fixed, 2);
    EXPECT_EQ(destroyed, 0);

    // DestroyImmediate ends the host within the call, so the destruction event can be checked
    // without another frame.
    GameObject::DestroyImmediate(relay->gameObject());
    EXPECT_EQ(destroyed, 1);
    EXPECT_NE(NonMonobehEvents::instance()->gameObject(), nullptr);  // a fresh host on demand
    EXPECT_EQ(ObjectsNamed("[NonMonobehEvents]"), 1u);
}

// Init on a component that is not the instance removes that component's whole object, while Init
// on the instance leaves it in place. The Ref turns false once its object is gone, which makes it
// fit to ask after the tick.
TEST_F(EventComponents, InitRemovesAnObjectThatIsNotTheInstance) {
    NonMonobehEvents* first = NonMonobehEvents::instance();
    GameObject* other = GameObject::Create("Other");
    Ref<GameObject> otherRef(other);
    other->AddComponent<NonMonobehEvents>()->Init();
    first->Init();
    Engine::Tick(kFrame);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(NonMonobehEvents::instance(), first);
    EXPECT_FALSE(first->destroyed());
}

TEST_F(EventComponents, ChainOfEnableSwitchesObjectsOnInItsOrder) {
    // Each object is switched off before its recorder is added, so no OnEnable is written until
    // the chain switches it on. The name becomes the prefix of the entry, as in "C:OnEnable".
    auto inactiveRecorder = [](const char* name) {
        GameObject* g = GameObject::Create(name);
        g->SetActive(false);
        g->AddComponent<test::Recorder>()->tagName = name;
        return g;
    };
    GameObject* a = inactiveRecorder("A");
    GameObject* b = inactiveRecorder("B");
    GameObject* c = inactiveRecorder("C");
    GameObject* gone = GameObject::Create("Gone");
    GameObject::DestroyImmediate(gone);

    GameObject* host = GameObject::Create("Chain");
    host->SetActive(false);
    // The order C, A, B differs from the creation order A, B, C, so the journal shows that the
    // list decides. The null entry and the destroyed object are passed over and do not stop the
    // entries behind them.
    host->AddComponent<ChainOfEnable>()->order = {c, nullptr, Ref<GameObject>(gone), a, b};
    EXPECT_TRUE(Only("OnEnable").empty());
    // Enabling the host runs the whole chain inside this call; no frame is needed before the
    // journal is read.
    host->SetActive(true);
    EXPECT_EQ(Only("OnEnable"), (std::vector<std::string>{"C:OnEnable", "A:OnEnable", "B:OnEnable"}));

    // An empty chain is fine.
    GameObject::Create("Empty")->AddComponent<ChainOfEnable>();
}

}  // namespace
