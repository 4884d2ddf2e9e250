/*
 * Attaches a CompleteTutorialStage to the controls named in the bindings, so that using one can
 * complete its lesson stage. Start tries every binding once; LateUpdate then retries those of the
 * controller's current stage and logs an error when one stays missing. The bound flag of a binding
 * stops later passes from adding its component again.
 */
#include "tutorial/TutorialStageBinder.h"

#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "tutorial/CompleteTutorialStage.h"
#include "tutorial/TutorialController_GameMap.h"

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, so among duplicate
// names the first in that order wins, not the shallowest.
engine::GameObject* Below(engine::GameObject* go, std::string_view name) {
    for (engine::GameObject* child : go->children()) {
        if (child->name == name) return child;
        if (engine::GameObject* found = Below(child, name)) return found;
    }
    return nullptr;
}

engine::GameObject* InScenes(std::string_view name) {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->name == name) return root;
            if (engine::GameObject* found = Below(root, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace

// Each part may lie at any depth below the one before it: "A/B" finds a B nested several levels
// under A. There is no backtracking: if the first A found holds no B, the result is null even when
// another A has one.
engine::GameObject* TutorialStageBinder::FindAnywhere(const std::string& path) {
    engine::GameObject* at = nullptr;
    size_t begin = 0;
    while (begin <= path.size()) {
        const size_t end = path.find('/', begin);
        const std::string_view part = std::string_view(path).substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        at = at ? Below(at, part) : InScenes(part);
        if (!at || end == std::string::npos) return at;
        begin = end + 1;
    }
    return at;
}

bool TutorialStageBinder::BindPending() { return Bind([](const Binding&) { return true; }); }

bool TutorialStageBinder::Bind(const std::function<bool(const Binding&)>& which) {
    for (Binding& b : bindings) {
        if (b.bound || !which(b)) continue;
        engine::GameObject* control = FindAnywhere(b.path);
        if (!control) continue;
        auto* complete = control->AddComponent<CompleteTutorialStage>();
        if (!complete) continue;
        complete->stageType = b.stage;
        complete->action = b.action;
        if (auto* slider = control->GetComponent<engine::ui::Slider>()) {
            // The listener holds a Ref, so a value change after the component is gone does
            // nothing. Without an accepts test every change counts.
            slider->onValueChanged.AddListener([ref = engine::Ref<CompleteTutorialStage>(complete), accepts = b.accepts](float v) {
                if (ref && (!accepts || accepts(v))) ref->ClickAction();
            });
        }
        b.bound = true;
    }
    return allBound();
}

bool TutorialStageBinder::allBound() const {
    for (const Binding& b : bindings)
        if (!b.bound) return false;
    return true;
}

void TutorialStageBinder::Start() { BindPending(); }

void TutorialStageBinder::LateUpdate() {
    // Every frame only the current stage's control is looked for: one that came late (a list
    // filled as it opens) is bound before it can be tapped, without a search of the whole
    // scene for every stage each frame.
    const auto* controller = TutorialController_GameMap::instance;
    if (!controller) return;
    const GameTutorialStageType current = controller->currentStage;
    // True only once the bindings of all stages are bound; until then the loop below runs and
    // skips the bound ones.
    if (Bind([current](const Binding& b) { return b.stage == current; })) return;
    // One still missing a while after its stage came up is a fault of the scene.
    for (Binding& b : bindings) {
        if (b.bound || b.stage != controller->currentStage) continue;
        // Testing for equality logs once: with a limit of 60, on the 60th missing frame and not
        // again.
        if (++b.missingFrames == reportAfterFrames)
            engine::Debug::LogError("[TutorialStageBinder] No control " + b.path + " for " + ToString(b.stage));
    }
}
