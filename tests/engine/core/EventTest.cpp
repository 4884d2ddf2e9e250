/*
 * Checks the order in which events call their handlers, how handlers are removed, and what happens
 * when the list changes during a raise. Most handlers append a tag to one shared log, so a single
 * comparison shows both who ran and in what order. The two Event objects are globals that outlive
 * each test, so the fixture empties them afterwards. SceneEvent is tested apart, with a local
 * object and listeners that have no owner.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneEvent.h"

using namespace engine;

namespace {
struct Listener {
    std::vector<std::string>* log;
    std::string id;
    void OnA() { log->push_back(id + "A"); }
    void OnB() { log->push_back(id + "B"); }
    void OnInt(int v) { log->push_back(id + std::to_string(v)); }
};

Event<> E_Test;
Event<int> E_Int;

struct SelfRemover {
    std::vector<std::string>* log;
    void Handle() {
        log->push_back("self");
        E_Test.Remove(this, &SelfRemover::Handle);
    }
};

// It subscribes in Awake and never unsubscribes, so only the destruction of the component can end
// the subscription.
struct Subscriber : Component {
    int hits = 0;
    void Awake() override { E_Test.Add(this, &Subscriber::Hit); }
    void Hit() { ++hits; }
};
}  // namespace

class Events : public test::EngineTest {
protected:
    // The handlers point at listeners on a test's stack; left in the globals, they would dangle in
    // the next test.
    void TearDown() override {
        E_Test.Clear();
        E_Int.Clear();
        EngineTest::TearDown();
    }
    std::vector<std::string> log;
};

TEST_F(Events, HandlersRunInSubscriptionOrderAndAreKeyedByOwnerAndMember) {
    Listener a{&log, "a"}, b{&log, "b"};
    E_Test.Add(&b, &Listener::OnA);
    E_Test.Add(&a, &Listener::OnA);
    E_Test.Add(&a, &Listener::OnB);
    E_Test.Remove(&a, &Listener::OnA);  // only a's OnA goes
    E_Test.Remove(&a, &Listener::OnA);  // absent: nothing happens
    E_Test();
    EXPECT_EQ(log, (std::vector<std::string>{"bA", "aB"}));
}

TEST_F(Events, HandlersWithAPlaceRunInPlaceOrderAfterThoseWithout) {
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"}, d{&log, "d"};
    E_Test.AddAt(3, &c, &Listener::OnA);
    E_Test.AddAt(1, &b, &Listener::OnA);
    E_Test.AddAt(3, &d, &Listener::OnA);  // the same place: subscription order
    E_Test.Add(&a, &Listener::OnA);       // no place: before every placed one
    E_Test.AddAt(1, &b, &Listener::OnB);
    E_Test();
    EXPECT_EQ(log, (std::vector<std::string>{"aA", "bA", "bB", "cA", "dA"}));
    E_Test.Remove(&b, &Listener::OnA);  // a placed handler is removed by its key like any other
    log.clear();
    E_Test();
    EXPECT_EQ(log, (std::vector<std::string>{"aA", "bB", "cA", "dA"}));
}

TEST_F(Events, RemoveThenAddKeepsOneSubscriptionAndDoubleAddRunsTwice) {
    Listener a{&log, "a"};
    for (int i = 0; i < 3; ++i) {
        E_Int.Remove(&a, &Listener::OnInt);
        E_Int.Add(&a, &Listener::OnInt);
    }
    E_Int(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a7"}));
    E_Int.Add(&a, &Listener::OnInt);
    EXPECT_EQ(E_Int.Count(), 2u);
    // Remove takes away one subscription per call, even when the same key was added twice: 2
    // becomes 1.
    E_Int.Remove(&a, &Listener::OnInt);
    EXPECT_EQ(E_Int.Count(), 1u);
}

TEST_F(Events, RaisingWalksASnapshot) {
    SelfRemover s{&log};
    Listener late{&log, "late"};
    E_Test.Add(&s, &SelfRemover::Handle);
    int tagOwner = 0;
    // A lambda has no member to be keyed by, so its owner's address alone identifies it.
    E_Test.Add(&tagOwner, [&] { E_Test.Add(&late, &Listener::OnA); });  // added mid-raise
    E_Test();
    // The lambda ran although "self" had just removed itself, yet the handler it added waits for
    // the next raise.
    EXPECT_EQ(log, (std::vector<std::string>{"self"}));
    log.clear();
    // Left in place, it would subscribe late a second time during the next raise.
    E_Test.Remove(&tagOwner);
    E_Test();
    EXPECT_EQ(log, (std::vector<std::string>{"lateA"}));
}

TEST_F(Events, SubscriptionsEndWithTheirComponent) {
    auto* go = GameObject::Create("S");
    auto* sub = go->AddComponent<Subscriber>();
    E_Test();
    EXPECT_EQ(sub->hits, 1);
    GameObject::DestroyImmediate(go);
    EXPECT_EQ(E_Test.Count(), 0u);
    E_Test();  // must not touch the destroyed component
}

TEST(SceneEventTest, ListenersRunInOrder) {
    SceneEvent<int> ev;
    std::string s;
    ev.AddListener([&](int v) { s += "a" + std::to_string(v); });
    ev.AddListener([&](int v) { s += "b" + std::to_string(v); });
    ev.Invoke(1);
    EXPECT_EQ(s, "a1b1");
    ev.RemoveAllListeners();
    ev.Invoke(2);
    EXPECT_EQ(s, "a1b1");
}
