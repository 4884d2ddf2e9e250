#include "engine/ui/Relabel.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Remake.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

template <class Visit>
void ForEachLabel(Visit&& visit) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Text* text : root->GetComponentsInChildren<Text>(true)) visit(*text);
}

// The catalogue's memory of made texts keeps those still on a label when it fills up.
const bool kShownTexts = [] {
    i18n::SetShownTexts([] {
        std::vector<std::string> texts;
        ForEachLabel([&](Text& t) { texts.push_back(t.text); });
        return texts;
    });
    return true;
}();

}  // namespace

int RelabelOpenScreens() {
    (void)kShownTexts;
    int changed = 0;
    ForEachLabel([&](Text& t) {
        if (auto again = i18n::Remake(t.text); again && *again != t.text) {
            t.text = std::move(*again);
            ++changed;
        }
    });
    return changed;
}

}  // namespace engine::ui
