#pragma once
// The game's scene changes. Every change after start-up goes through here: the loading screen
// shows a percentage, the mission state is reset before the change and, when the campaign
// scene is entered, the campaign is told to read its balance.
//
// Its object survives scene changes (a load outlives the scene that asked for it). While a
// load is running, further requests are ignored: a late start-up signal must not start a
// second load of the scene that is already on its way.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class SceneLoader : public engine::Component {
public:
    static SceneLoader* instance;

    engine::Ref<engine::GameObject> LoadingScreen;
    engine::Ref<engine::ui::Text> progressText;

    // Raised when an asynchronous load begins.
    static engine::Event<> E_StartLoadScene;
    // Raised when a load or a reload is finished.
    static engine::Event<> E_LoadScene;

    // Asynchronous change to the named scene.
    void LoadScene(const std::string& name);
    // Restarts the active scene.
    void ReloadScene();
    void ShowLoadingScreen(bool show);
    bool loading() const { return loading_; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Load(std::string name);
    engine::Routine FinishReload(std::string name);
    void SetText(const std::string& text);
    bool loading_ = false;
};
