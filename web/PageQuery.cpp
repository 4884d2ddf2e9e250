// What the page (and the browser test driving it) may ask of the game, in the terms of the
// headless scripts (app/SceneQuery.h): the open scene and where an object is on the screen.
//
//   Module.ccall('realms_query', 'string', ['string'], ['Menu/Button_Play'])
//   -> {"scene":"MainMenu","loading":false,"screen":[1170,2532],"found":true,"active":true,
//       "interactable":true,"reachable":true,"rect":[x,y,w,h],"text":"Play"}
//   (the rect in drawing-buffer pixels; the text only for an object that shows one;
//   reachable: a tap at the rect's centre lands on the object or on something inside it, not
//   on a panel still moving in, a veil or a notice over it)
//
//   Module.ccall('realms_open_scene', 'number', ['string', 'number'], ['GameMap', 29])
//   -> 1 when the scene loader took it: opens a scene as `realms play --headless --scene` does
//      (for measuring the frames of a given mission's map)

#include <emscripten/emscripten.h>

#include <string>

#include "app/SceneQuery.h"
#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/Scene.h"
#include "engine/json/Tree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "startup/SceneLoader.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* realms_query(const char* query) {
    static std::string answer;
    engine::json::Json out = engine::json::Json::object();
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    out["scene"] = scene ? scene->name() : "";
    out["loading"] = engine::SceneManager::IsLoading();
    const engine::Vec2Int screen = engine::ui::Canvas::ScreenSize();
    out["screen"] = {screen.x, screen.y};
    engine::GameObject* go = query && *query ? app::FindObject(query, true) : nullptr;
    out["found"] = go != nullptr;
    if (go) {
        out["active"] = go->activeInHierarchy();
        out["interactable"] = app::Interactable(go);
        if (std::string text; app::ShownText(go, text)) out["text"] = text;
        if (const auto* rt = engine::ui::RectTransform::Of(go)) {
            // The rect is in the canvas's units; its scale makes them the screen's pixels.
            const engine::Rect r = rt->WorldRect();
            const auto* canvas = engine::ui::Canvas::RootOf(go);
            const float k = canvas ? canvas->ScaleFactor() : engine::ui::Canvas::DefaultScaleFactor();
            out["rect"] = {r.x * k, r.y * k, r.width * k, r.height * k};
            const engine::ui::Graphic* hit =
                engine::ui::EventSystem::Raycast({(r.x + r.width / 2) * k, (r.y + r.height / 2) * k});
            bool reachable = false;
            for (const engine::GameObject* p = hit ? hit->gameObject() : nullptr; p && !reachable; p = p->parent())
                reachable = p == go;
            out["reachable"] = reachable;
        }
    }
    answer = out.dump();
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int realms_open_scene(const char* name, int mission) {
    if (!name || !SceneLoader::instance || engine::SceneManager::IsLoading()) return 0;
    const std::string scene = name;
    if (scene == "GameMap") {
        ActiveMissionData::levelId = mission;
        if (!BalanceManager::GetMissionConfig()) return 0;
    }
    SceneLoader::instance->LoadScene(scene);
    return 1;
}
