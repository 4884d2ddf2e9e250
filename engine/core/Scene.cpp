/*
 * Keeps the registered scene builders and the loaded scenes in one function-local static, and
 * turns load requests into built scenes. LoadScene queues a name for EndOfFrame, LoadSceneAsync
 * queues an operation that Step moves on by one stage a call, and LoadSceneImmediate skips the
 * queues; all three end in Build. While a builder runs, new objects are directed to its scene,
 * otherwise to the active one.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct Registered {
    std::string name;
    SceneBuilder builder;
};
struct Scenes {
    std::vector<Registered> registry;
    std::vector<std::unique_ptr<Scene>> loaded;   // loaded[0] is the active scene
    std::unique_ptr<Scene> kept;
    // Not owned; set only while a scene's builder runs.
    Scene* building = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> ops;
    std::vector<std::pair<std::string, LoadSceneMode>> requests;
    uint64_t builds = 0;
};
// The start scene and the kept scene are checked for on each call, not just the first, so callers
// may use loaded.front() and kept without testing them.
Scenes& M() {
    static Scenes m;
    if (m.loaded.empty()) m.loaded.push_back(std::make_unique<Scene>());  // the untitled start scene
    if (!m.kept) {
        m.kept = std::make_unique<Scene>("DontDestroyOnLoad");
    }
    return m;
}
// The pointer reaches into the registry vector, so it holds only until the registry next changes.
const Registered* Lookup(const std::string& name) {
    for (const auto& r : M().registry)
        if (r.name == name) return &r;
    return nullptr;
}
void UnloadScene(Scene& scene) {
    // Roots are destroyed last-first so that later objects, which may refer to earlier ones,
    // go away before them.
    while (!scene.GetRootGameObjects().empty()) {
        // The list is fetched anew on each pass, because destroying one root may change which
        // others remain.
        auto roots = scene.GetRootGameObjects();
        GameObject::DestroyImmediate(roots.back());
    }
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defined here, where GameObject is a complete type, because the header only declares it and
// destroying roots_ needs the full class.
Scene::~Scene() = default;

// Leaves out roots already marked destroyed, so the list can be shorter than rootCount(). The
// scene keeps ownership of the pointers.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_)
        if (!r->destroyed()) out.push_back(r.get());
    return out;
}

// Scene builders are registered by the program as it starts; a fresh one
// knows none, and build indices count from the first registration again. Shutdown has
// unloaded the scenes by then.
static const StaticReset resetRegistry("SceneManager.registry", [] { M().registry.clear(); }, StaticReset::Stage::Engine);

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    auto& reg = M().registry;
    for (auto& r : reg)
        if (r.name == name) {
            // Registering a known name again swaps the builder but keeps its place, so build
            // indices stay as they were.
            r.builder = std::move(builder);
            return;
        }
    reg.push_back({name, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& name) { return Lookup(name) != nullptr; }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> out;
    for (const auto& r : M().registry) out.push_back(r.name);
    return out;
}

int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& reg = M().registry;
    for (size_t i = 0; i < reg.size(); ++i)
        if (reg[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::ClearRegistry() { M().registry.clear(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!Lookup(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->mode_ = mode;
    M().ops.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const auto& reg = M().registry;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(reg.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it has not been registered");
        return nullptr;
    }
    return LoadSceneAsync(reg[static_cast<size_t>(buildIndex)].name, mode);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!Lookup(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    M().requests.emplace_back(name, mode);
}

bool SceneManager::LoadSceneImmediate(const std::string& name, LoadSceneMode mode) {
    if (!Lookup(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    Build(name, mode);
    return true;
}

Scene* SceneManager::GetActiveScene() { return M().loaded.front().get(); }

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : M().loaded) out.push_back(s.get());
    out.push_back(M().kept.get());
    return out;
}

Scene* SceneManager::KeptScene() { return M().kept.get(); }

bool SceneManager::IsLoading() { return !M().ops.empty() || !M().requests.empty(); }

Scene* SceneManager::SceneForNewObjects() {
    Scenes& m = M();
    return m.building ? m.building : m.loaded.front().get();
}

uint64_t SceneManager::Builds() { return M().builds; }

void SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    Scenes& m = M();
    const Registered* reg = Lookup(name);
    // The name is looked up again because the registry may have changed since the request was
    // queued. Returning here, before the unloading, leaves the loaded scenes in place.
    if (!reg) return;
    if (mode == LoadSceneMode::Single) {
        // The kept scene is not in this list, so its objects survive the change.
        for (auto& s : m.loaded) UnloadScene(*s);
        m.loaded.clear();
    }
    auto scene = std::make_unique<Scene>(name);
    ++m.builds;
    scene->buildIndex_ = BuildIndexOf(name);
    Scene* raw = scene.get();
    if (mode == LoadSceneMode::Single)
        m.loaded.insert(m.loaded.begin(), std::move(scene));
    else
        m.loaded.push_back(std::move(scene));
    // From here SceneForNewObjects returns this scene, so that an additive scene's objects do not
    // land in the active one.
    m.building = raw;
    SceneBuilder builder = reg->builder;  // a builder may register scenes; keep our own copy
    {
        AwakeBatch batch;  // the scene wakes once it is complete
        Guard("scene builder", [&] { builder(*raw); });
        // Cleared before the batch goes out of scope, so objects created as the batch closes go to
        // the active scene.
        m.building = nullptr;
    }
    m.building = nullptr;
}

// Each load takes three frames: prepare (progress 0.5), build the scene (0.9), activate (1).
void SceneManager::Step() {
    Scenes& m = M();
    if (m.ops.empty()) return;
    // Only the front operation advances, so a second load starts after the first has had its three
    // calls. The copied pointer keeps the operation alive past the erase below.
    auto op = m.ops.front();
    switch (op->step_++) {
        case 0: op->progress_ = 0.5f; break;
        case 1:
            Build(op->sceneName_, op->mode_);
            op->progress_ = 0.9f;
            break;
        default:
            op->progress_ = 1.0f;
            op->done_ = true;
            // Removed before the callback runs, so completed no longer finds this load counted by
            // IsLoading() and may queue another.
            m.ops.erase(m.ops.begin());
            if (op->completed) Guard("scene loaded", op->completed);
            break;
    }
}

void SceneManager::EndOfFrame() {
    Scenes& m = M();
    // The queue is moved out first, so a LoadScene call made by a builder waits for the next
    // EndOfFrame instead of changing the list under the loop. Requests are built in the order
    // made.
    auto requests = std::move(m.requests);
    m.requests.clear();
    for (auto& [name, mode] : requests) Build(name, mode);
}

void SceneManager::Reset() {
    Scenes& m = M();
    // Dropped operations never finish: a caller still holding one sees isDone() stay false.
    m.ops.clear();
    m.requests.clear();
    for (auto& s : m.loaded) UnloadScene(*s);
    // The kept scene is emptied but not replaced, so pointers from KeptScene() stay valid.
    UnloadScene(*m.kept);
    m.loaded.clear();
    m.loaded.push_back(std::make_unique<Scene>());
    ++m.builds;
}

}  // namespace engine
