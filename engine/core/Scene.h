#pragma once
// Scenes: named sets of top-level objects, built by a registered builder and loaded over frames.
//
// Loading a scene replaces the loaded scenes (or adds to them) except the objects marked to
// survive scene changes, which live in the engine's "DontDestroyOnLoad" scene. An asynchronous
// load reports a progress fraction from 0 to 1 and a done flag; it takes a few frames.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name = {});
    ~Scene();
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// The handle of an asynchronous scene load.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }
    // Runs when the load is done (on the main thread, inside the exception boundary).
    std::function<void()> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int step_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    // Registers a scene builder; its build index is its registration order.
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();
    static int BuildIndexOf(const std::string& name);
    static void ClearRegistry();

    // Starts an asynchronous load. Unknown names log an error and return nullptr.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the end of the current frame (before the next one begins).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds the scene right now, replacing the loaded ones; for tools and tests.
    static bool LoadSceneImmediate(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static std::vector<Scene*> LoadedScenes();   // the kept scene last
    static Scene* KeptScene();                   // "DontDestroyOnLoad"
    static bool IsLoading();
    // How many scenes have been built so far: it changes when one scene takes another's place.
    static uint64_t Builds();

private:
    friend class Engine;
    friend class GameObject;
    static void Step();            // advances asynchronous loads, once a frame
    static void EndOfFrame();      // carries out LoadScene requests
    static Scene* SceneForNewObjects();
    static void Build(const std::string& name, LoadSceneMode mode);
    static void Reset();
};

}  // namespace engine
