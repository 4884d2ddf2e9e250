/*
 * Fixes the order in which the engine calls components: waking, starting, updating, switching off
 * and destroying, along with object lookup and the handling of exceptions. Components act on
 * creation or activation and then on each Engine::Tick, and the Recorder writes every call to a
 * shared journal that the tests compare. Small components declared inside the tests cover what the
 * journal cannot show.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Engine.h"

using namespace engine;
using test::Journal;
using Strings = std::vector<std::string>;

class Lifecycle : public test::EngineTest {};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first Tick,
// where it comes ahead of Update, and is not repeated in the second.
TEST_F(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("A");
    go->AddComponent<test::Recorder>();
    EXPECT_EQ(Journal(), (Strings{"r:Awake", "r:OnEnable"}));
    Engine::Tick(0.016f);
    Engine::Tick(0.016f);
    EXPECT_EQ(Journal(), (Strings{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate", "r:Update", "r:LateUpdate"}));
}

// The child is active itself, but an inactive parent is enough to hold back its Awake. Switching
// the parent off and on again repeats OnDisable and OnEnable but not Awake.
TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<test::Recorder>();
    Engine::Tick(0.016f);
    EXPECT_TRUE(Journal().empty());
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"r:Awake", "r:OnEnable"}));
    Engine::Tick(0.016f);
    EXPECT_EQ(Journal()[2], "r:Start");
    parent->SetActive(false);
    EXPECT_EQ(Journal().back(), "r:OnDisable");
    parent->SetActive(true);
    EXPECT_EQ(Journal().back(), "r:OnEnable");
    EXPECT_EQ(test::EngineTest::Only(":Awake").size(), 1u);
}

// The victim is destroyed during Update, yet it still gets its LateUpdate in that frame. OnDisable
// and OnDestroy follow, and only then do references read as empty and Find give null.
TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            GameObject::Destroy(victim.get());
            Journal().push_back(victim ? "victim still there" : "victim gone");
        }
    };
    auto* v = GameObject::Create("V");
    v->AddComponent<test::Recorder>()->tagName = "v";
    auto* k = GameObject::Create("K")->AddComponent<Killer>();
    k->victim = v;
    Engine::Tick(0.016f);
    const Strings& j = Journal();
    auto pos = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    EXPECT_LT(pos("victim still there"), pos("v:LateUpdate"));
    EXPECT_LT(pos("v:LateUpdate"), pos("v:OnDisable"));
    EXPECT_LT(pos("v:OnDisable"), pos("v:OnDestroy"));
    EXPECT_FALSE(k->victim);
    EXPECT_EQ(GameObject::Find("V"), nullptr);
}

// Here nothing waits for the end of the frame. OnDestroy is paired with Awake, so the component on
// the hidden object, which never woke, gets neither.
TEST_F(Lifecycle, DestroyImmediateReadsNoneAtOnceAndObjectsNeverAwakeGetNoOnDestroy) {
    auto* a = GameObject::Create("A");
    Ref<test::Recorder> r = a->AddComponent<test::Recorder>();
    GameObject::DestroyImmediate(a);
    EXPECT_FALSE(r);
    EXPECT_EQ(Journal().back(), "r:OnDestroy");

    auto* hidden = GameObject::Create("H");
    hidden->SetActive(false);
    hidden->AddComponent<test::Recorder>()->tagName = "h";
    GameObject::DestroyImmediate(hidden);
    EXPECT_TRUE(test::EngineTest::Only("h:OnDestroy").empty());
    Engine::Tick(0.016f);
}

TEST_F(Lifecycle, DisabledComponentDoesNotUpdateButObjectStaysFindable) {
    auto* go = GameObject::Create("Hero");
    auto* r = go->AddComponent<test::Recorder>();
    // Disabling the component leaves its object active, which is why Find still returns it.
    r->enabled(false);
    Engine::Tick(0.016f);
    EXPECT_TRUE(test::EngineTest::Only(":Update").empty());
    EXPECT_EQ(GameObject::Find("Hero"), go);
    r->enabled(true);
    Engine::Tick(0.016f);
    EXPECT_EQ(test::EngineTest::Only(":Start").size(), 1u);
    EXPECT_EQ(test::EngineTest::Only(":Update").size(), 1u);
}

// The exception is caught around the one component. The Recorder, created after the thrower, still
// updates in both frames, and the thrower is called again in the second, hence two messages.
TEST_F(Lifecycle, ExceptionBoundaryLogsAndKeepsTheFrameGoing) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> exceptions;
    int marker = 0;
    Debug::E_LogMessage.Add(&marker, [&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Exception) exceptions.push_back(m);
    });
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<test::Recorder>();
    Engine::Tick(0.016f);
    Engine::Tick(0.016f);
    EXPECT_EQ(exceptions, (Strings{"boom", "boom"}));
    EXPECT_EQ(test::EngineTest::Only(":Update").size(), 2u);
}

TEST_F(Lifecycle, FixedUpdateRunsAtFiftyHertz) {
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = GameObject::Create("F")->AddComponent<Fixed>();
    // A frame of zero length gets Start out of the way without adding any time, so the ten that
    // follow make exactly one second: 50 steps of 0.02 s, five per frame.
    Engine::Tick(0.0f);  // Start
    for (int i = 0; i < 10; ++i) Engine::Tick(0.1f);  // one second
    EXPECT_EQ(f->steps, 50);
}

// A capital letter stands for true and a small one for false, so focus lost, paused, resumed and
// quit read "fPpQ". The component on the inactive object never woke and hears nothing.
TEST_F(Lifecycle, ApplicationNotificationsReachAwakeComponentsOfActiveObjects) {
    struct App : Component {
        std::string seen;
        void OnApplicationPause(bool p) override { seen += p ? "P" : "p"; }
        void OnApplicationFocus(bool f) override { seen += f ? "F" : "f"; }
        void OnApplicationQuit() override { seen += "Q"; }
    };
    auto* a = GameObject::Create("A")->AddComponent<App>();
    auto* hidden = GameObject::Create("H");
    hidden->SetActive(false);
    auto* b = hidden->AddComponent<App>();
    Engine::SendFocus(false);
    Engine::SendPause(true);
    Engine::SendPause(false);
    Engine::SendQuit();
    EXPECT_EQ(a->seen, "fPpQ");
    EXPECT_EQ(b->seen, "");
}

// FindChild takes a path relative to the object and follows it one level per name, while Find
// searches the whole scene for an active object.
TEST_F(Lifecycle, FindAndChildLookup) {
    auto* root = GameObject::Create("Root");
    auto* ui = GameObject::Create("UI", root);
    auto* text = GameObject::Create("Text", ui);
    EXPECT_EQ(GameObject::Find("Text"), text);
    EXPECT_EQ(root->FindChild("UI/Text"), text);
    EXPECT_EQ(root->FindChild("Text"), nullptr);  // children only, not grandchildren
    ui->SetActive(false);
    EXPECT_EQ(GameObject::Find("Text"), nullptr);   // Find sees active objects only
    EXPECT_EQ(ui->FindChild("Text"), text);         // a child is found while inactive
    // Leaving the inactive UI object makes the text active in the scene again, so Find sees it. It
    // joins the root's children at the end, after UI, at index 1.
    text->SetParent(root);
    EXPECT_EQ(text->parent(), root);
    EXPECT_EQ(GameObject::Find("Text"), text);
    EXPECT_EQ(root->GetChild(1), text);
}

// Activating P walks its children, and the first one leaves P during its own Awake. The sibling
// then slides from index 1 to index 0, where a walk by index over the live list would miss it.
TEST_F(Lifecycle, AnAwakeThatMovesItsObjectDoesNotSkipTheNextSibling) {
    struct Mover : Component {
        void Awake() override { gameObject()->SetParent(nullptr); }
    };
    auto* p = GameObject::Create("P");
    p->SetActive(false);
    GameObject::Create("Moves", p)->AddComponent<Mover>();
    auto* rec = GameObject::Create("Sibling", p)->AddComponent<test::Recorder>();
    p->SetActive(true);
    EXPECT_TRUE(rec->awake());
}

TEST_F(Lifecycle, ABatchWakesItsComponentsAfterTheirFieldsAreSet) {
    struct Configured : Component {
        int setting = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = setting; }
    };
    Configured* c = nullptr;
    Configured* hidden = nullptr;
    {
        // While the batch is open AddComponent does not wake anything; the waking happens when the
        // batch goes out of scope. Otherwise Awake would run inside AddComponent, before `setting`
        // could be given its 5.
        AwakeBatch batch;
        c = GameObject::Create("C")->AddComponent<Configured>();
        c->setting = 5;
        auto* off = GameObject::Create("Off");
        hidden = off->AddComponent<Configured>();
        // Switched off before the batch closes, so the end of the batch passes it over. It later
        // sees 0 because its setting was never changed.
        off->SetActive(false);
        EXPECT_EQ(c->seenInAwake, -1);
    }
    EXPECT_EQ(c->seenInAwake, 5);
    EXPECT_EQ(hidden->seenInAwake, -1);  // wakes when its object is switched on
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->seenInAwake, 0);
}

namespace {
// Not a Component, so finding it takes a cast across the class, and its address inside a TapShape
// differs from that of the Component part.
struct Tappable {
    virtual ~Tappable() = default;
    int taps = 0;
};
struct Shape : Component {};
struct TapShape : Shape, Tappable {};  // its Tappable part sits after the Component part
struct Label : Component {};
}  // namespace

// Finding by type is answered from a table after the first lookup per class; the second and
// later answers must be the same pointers dynamic_cast gives, bases in any position included.
TEST_F(Lifecycle, FindingAComponentByTypeMatchesDynamicCastEveryTime) {
    auto* go = GameObject::Create("A");
    auto* label = go->AddComponent<Label>();
    auto* tap = go->AddComponent<TapShape>();
    // Same class on another object: what is remembered for a class has to give this object's own
    // pointer, not the one found first.
    auto* other = GameObject::Create("B")->AddComponent<TapShape>();
    // The first round may fill the table and the second reads from it; both must give the same
    // answers.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Shape>(), tap);
        EXPECT_EQ(go->GetComponent<Label>(), label);
        EXPECT_EQ(go->GetComponent<Tappable>(), dynamic_cast<Tappable*>(tap));
        EXPECT_EQ(other->gameObject()->GetComponent<Tappable>(), dynamic_cast<Tappable*>(other));
        EXPECT_EQ(ComponentCast<Label>(tap), nullptr);
        EXPECT_EQ(go->GetComponents<Component>().size(), 2u);
    }
    // Removes just the component and keeps the object with its label, so the lookup has to come
    // back empty although the class is already in the table.
    GameObject::DestroyImmediate(tap);
    EXPECT_EQ(go->GetComponent<Tappable>(), nullptr);
}
