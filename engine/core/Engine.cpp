/*
 * Drives components through each frame and frees destroyed ones at its end. Tick runs posted work,
 * the scene step, pending starts, fixed steps, Update, routines and LateUpdate, then EndOfFrame
 * carries out the queued destroys. One shared State holds raw component pointers, which stay
 * usable because buried components are kept until FreeGraveyard has removed them from the lists.
 * The hook loops walk by index up to a size taken beforehand, since a hook may append to the same
 * vector and reallocate it.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct State {
    std::vector<Component*> all;            // creation order; destroyed ones are compacted away
    std::vector<Component*> pendingStart;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    std::vector<Ref<Component>> routineOwners;
    std::vector<std::unique_ptr<GameObject>> graveObjects;
    std::vector<std::unique_ptr<Component>> graveComponents;
    std::vector<Ref<Component>> deferredAwake;
    // Number of AwakeBatch objects alive; deferred components wake when it returns to zero.
    int batchDepth = 0;
    double fixedAccumulator = 0;
    bool inFrame = false;
    // Set by Bury, so a frame that destroyed nothing skips the pass over the lists.
    bool needsCompaction = false;
};
State& S() {
    static State s;
    return s;
}

// Shutdown stays the front end's exit; a reset starts with it, so every component's OnDestroy
// runs before the statics it clears are reset under it.
const StaticReset resetEngine("Engine.Shutdown", [] { Engine::Shutdown(); }, StaticReset::Stage::Scenes);

// Asked again before each hook, so a component that an earlier hook destroyed or disabled is
// skipped. The started test keeps a new component out of the frame hooks until its Start has been
// called.
bool Runs(const Component* c) { return !c->destroyed() && c->started() && c->isActiveAndEnabled(); }
}  // namespace

void Engine::Register(Component* c) { S().all.push_back(c); }

AwakeBatch::AwakeBatch() { ++S().batchDepth; }

AwakeBatch::~AwakeBatch() {
    State& s = S();
    // Only the outermost batch wakes anything: with two nested, the inner one lowers the count
    // from 2 to 1 and returns here.
    if (--s.batchDepth > 0) return;
    // Waking may create more components (which wake at once now): take the list first.
    auto list = std::move(s.deferredAwake);
    s.deferredAwake.clear();
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c) continue;
        c->deferred_ = false;
        GameObject* go = c->gameObject();
        // Waking an earlier entry may have woken this one or deactivated its object, so both are
        // tested now.
        if (!c->awoken_ && go->activeInHierarchy()) go->WakeComponent(c);
    }
}

bool AwakeBatch::Active() { return S().batchDepth > 0; }

// A false result means that no batch is open and the component was not recorded for later waking.
bool Engine::DeferAwake(Component* c) {
    State& s = S();
    if (s.batchDepth == 0) return false;
    c->deferred_ = true;
    s.deferredAwake.emplace_back(c);
    return true;
}
void Engine::QueueStart(Component* c) { S().pendingStart.push_back(c); }
void Engine::QueueDestroy(GameObject* go) { S().destroyObjects.emplace_back(go); }
void Engine::QueueDestroy(Component* c) { S().destroyComponents.emplace_back(c); }
void Engine::Bury(std::unique_ptr<GameObject> go) {
    S().needsCompaction = true;
    S().graveObjects.push_back(std::move(go));
}
void Engine::Bury(std::unique_ptr<Component> c) {
    S().needsCompaction = true;
    S().graveComponents.push_back(std::move(c));
}
void Engine::AddRoutineOwner(Component* c) {
    auto& owners = S().routineOwners;
    // One entry per owner: a duplicate would tick the same routines twice in a frame.
    if (std::find(owners.begin(), owners.end(), c) == owners.end()) owners.emplace_back(c);
}
bool Engine::InFrame() { return S().inFrame; }

size_t Engine::LiveComponentCount() {
    size_t n = 0;
    for (auto* c : S().all)
        if (!c->destroyed()) ++n;
    return n;
}

// Gives the shortest wait among the running routines, 0 when a start is ready to run, or nothing
// when neither exists. Waits of 3 and 0.5 give 0.5; a routine without a due time does not count.
std::optional<double> Engine::NextDueIn() {
    std::optional<double> next;
    for (const auto& owner : S().routineOwners) {
        const Component* c = owner.get();
        if (!c || c->destroyed()) continue;
        for (const auto& r : c->routines_) {
            if (r->stopped) continue;
            const auto due = r->routine.DueIn();
            if (due && (!next || *due < *next)) next = due;
        }
    }
    // Starts that have not run yet are due at once.
    for (const Component* c : S().pendingStart)
        if (!c->destroyed() && !c->started() && c->isActiveAndEnabled()) return 0.0;
    return next;
}

void Engine::RunStarts() {
    auto& pending = S().pendingStart;
    if (pending.empty()) return;
    // Starts may add components (and so new pending ones): work on a batch.
    std::vector<Component*> batch;
    batch.swap(pending);
    std::vector<Component*> keep;
    for (Component* c : batch) {
        // A component disabled and enabled again before its Start is queued twice; the started
        // test drops the repeat.
        if (c->destroyed() || c->started()) continue;
        if (!c->isActiveAndEnabled()) {
            keep.push_back(c);
            continue;
        }
        Guard("Start", [&] {
            // started is set first so a Start that throws is not retried every frame
            c->started_ = true;
            c->Start();
        });
    }
    // Components still inactive go back ahead of those queued meanwhile, which keeps the queue in
    // order.
    pending.insert(pending.begin(), keep.begin(), keep.end());
}

void Engine::Tick(float dt) {
    State& s = S();
    s.inFrame = true;
    Time::BeginFrame(dt);
    MainThread::Drain();
    SceneManager::Step();
    // Runs after the posted work and the scene step, so components they add can start and update
    // within this same frame.
    RunStarts();

    s.fixedAccumulator += Time::deltaTime();
    int steps = 0;
    // The remainder carries over: with a step of 0.02, an accumulated 0.05 runs two steps and
    // leaves about 0.01. At the cap of ten, an accumulated 1 second runs 0.2 and the rest is
    // discarded below.
    while (s.fixedAccumulator >= Time::fixedDeltaTime() && steps < 10) {
        s.fixedAccumulator -= Time::fixedDeltaTime();
        ++steps;
        const size_t n = s.all.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = s.all[i];
            if (Runs(c)) Guard("FixedUpdate", [c] { c->FixedUpdate(); });
        }
    }
    if (steps == 10) s.fixedAccumulator = 0;  // a long stall does not replay seconds of physics

    {
        const size_t n = s.all.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = s.all[i];
            if (Runs(c)) Guard("Update", [c] { c->Update(); });
        }
    }
    // Placed between Update and LateUpdate, so LateUpdate sees what the routines changed in this
    // frame.
    RunRoutines();
    {
        const size_t n = s.all.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = s.all[i];
            if (Runs(c)) Guard("LateUpdate", [c] { c->LateUpdate(); });
        }
    }
    EndOfFrame();
    s.inFrame = false;
}

void Engine::RunRoutines() {
    State& s = S();
    // A routine may start routines on other components: walk the owners known at this point.
    const size_t owners = s.routineOwners.size();
    for (size_t i = 0; i < owners; ++i) {
        Component* c = s.routineOwners[i].get();
        if (!c) continue;
        auto& list = c->routines_;
        const size_t n = list.size();
        // Routines added during the walk have already taken their first step in StartRoutine and
        // wait for the next frame. The second bound covers a list that shrinks meanwhile.
        for (size_t k = 0; k < n && k < list.size(); ++k) {
            RoutineState* r = list[k].get();
            if (r->stopped) continue;
            // Stays true if Tick throws, so a failing routine is stopped and not resumed every
            // frame.
            bool finished = true;
            Guard("routine", [&] { finished = r->routine.Tick(); });
            if (finished) r->stopped = true;
            if (c->destroyed()) break;
        }
        if (!c->destroyed()) {
            // Finished ones are dropped here; their frames were suspended, so this is safe.
            std::erase_if(list, [](const auto& r) { return r->stopped; });
        }
    }
    // An owner with no routines left is dropped; StartRoutine enlists it again when needed.
    std::erase_if(s.routineOwners, [](const Ref<Component>& r) { return !r || r->routines_.empty(); });
}

void Engine::EndOfFrame() {
    State& s = S();
    SceneManager::EndOfFrame();
    // Destroying can run OnDestroy hooks that queue further destroys, so whole batches are taken
    // until both queues stay empty. The Ref tests skip targets that have already gone.
    while (!s.destroyObjects.empty() || !s.destroyComponents.empty()) {
        auto objects = std::move(s.destroyObjects);
        auto comps = std::move(s.destroyComponents);
        s.destroyObjects.clear();
        s.destroyComponents.clear();
        for (auto& c : comps)
            if (c) GameObject::DestroyImmediate(c.get());
        for (auto& g : objects)
            if (g) GameObject::DestroyImmediate(g.get());
    }
    FreeGraveyard();
}

void Engine::FreeGraveyard() {
    State& s = S();
    // Must come before the freeing below: the predicates call destroyed() on each component, which
    // would read freed memory afterwards.
    if (s.needsCompaction) {
        std::erase_if(s.all, [](Component* c) { return c->destroyed(); });
        std::erase_if(s.pendingStart, [](Component* c) { return c->destroyed(); });
        s.needsCompaction = false;
    }
    // Freeing may run destructors that bury more (children of children): loop until empty.
    while (!s.graveObjects.empty() || !s.graveComponents.empty()) {
        // Moved into locals first, so a destructor that buries more appends to the State vectors
        // and not to the ones being cleared.
        auto objects = std::move(s.graveObjects);
        auto comps = std::move(s.graveComponents);
        s.graveObjects.clear();
        s.graveComponents.clear();
        comps.clear();
        objects.clear();
    }
}

// Unlike Runs, this ignores the enabled switch and whether Start has run, so a disabled component
// on an active object still hears of pause, focus and quit.
template <class F>
static void ForAwake(F&& f) {
    State& s = S();
    const size_t n = s.all.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = s.all[i];
        if (c->destroyed() || !c->awake() || !c->gameObject()->activeInHierarchy()) continue;
        f(c);
    }
}

void Engine::SendPause(bool paused) {
    // Set before the hooks run, so one that asks Application::isPaused gets the new value.
    Application::paused_ = paused;
    ForAwake([&](Component* c) { Guard("OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}

void Engine::SendFocus(bool focused) {
    Application::focused_ = focused;
    ForAwake([&](Component* c) { Guard("OnApplicationFocus", [&] { c->OnApplicationFocus(focused); }); });
}

void Engine::SendQuit() {
    ForAwake([&](Component* c) { Guard("OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
}

// The scenes are reset while the component lists are still filled, and the graveyard is emptied
// before those lists are cleared. Setting the batch depth and the accumulator to zero lets the
// next run begin without deferred wakes or leftover fixed time.
void Engine::Shutdown() {
    State& s = S();
    s.destroyObjects.clear();
    s.destroyComponents.clear();
    SceneManager::Reset();
    FreeGraveyard();
    s.all.clear();
    s.pendingStart.clear();
    s.routineOwners.clear();
    s.deferredAwake.clear();
    s.batchDepth = 0;
    s.fixedAccumulator = 0;
    s.inFrame = false;
    Time::Reset();
    Application::focused_ = true;
    Application::paused_ = false;
    Application::ClearQuitRequest();
}

}  // namespace engine
