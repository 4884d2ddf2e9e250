#pragma once
// The frame loop. One Tick is one frame:
//
//   1. time advances; everything posted to the main-thread queue runs
//   2. asynchronous scene loads advance
//   3. Start for components that have not started yet
//   4. FixedUpdate at the fixed 50 Hz step (as many steps as the frame's time covers)
//   5. Update, then routines and timers, then LateUpdate
//   6. end of frame: LoadScene requests, then deferred Destroy
//
// Rendering is not part of the tick: the front end draws the scene tree after it.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Component;
class GameObject;

// While an AwakeBatch lives, components added to active objects are not woken at once: when
// the outermost batch ends, every one of them gets Awake and OnEnable in creation order. A
// scene builder or a prefab can so create its objects and set their fields before any of them
// wakes, the way a loaded scene wakes only once it is complete. Scene loading and Instantiate
// open a batch by themselves.
class AwakeBatch {
public:
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
    static bool Active();
};

class Engine {
public:
    // Runs one frame of `dt` real seconds.
    static void Tick(float dt);

    // The application's notifications, delivered to every awake component of an active object.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    // Destroys every object of every scene (kept ones too), with their OnDisable and OnDestroy,
    // and resets time and scene state. The front end calls it on exit; tests between cases.
    static void Shutdown();

    // Real seconds until the earliest routine or timer is due (0: a routine waits for the next
    // frame); none when nothing waits on a time. Routines that wait for a condition are not
    // counted: only a frame can tell when they go on, so a resting front end still ticks now
    // and then. The windowed loop sleeps until then when the screen is still.
    static std::optional<double> NextDueIn();

    static size_t LiveComponentCount();
    static bool InFrame();

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class AwakeBatch;

    static void Register(Component* c);
    static bool DeferAwake(Component* c);
    static void QueueStart(Component* c);
    static void QueueDestroy(GameObject* go);
    static void QueueDestroy(Component* c);
    static void Bury(std::unique_ptr<GameObject> go);
    static void Bury(std::unique_ptr<Component> c);
    static void AddRoutineOwner(Component* c);
    static void RunStarts();
    static void RunRoutines();
    static void EndOfFrame();
    static void FreeGraveyard();
};

}  // namespace engine
