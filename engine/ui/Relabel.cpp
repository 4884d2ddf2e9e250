#include "engine/ui/Relabel.h"

#include <ostream>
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

void PrintTo(const LabelText& text, std::ostream* os) { *os << '"' << static_cast<const std::string&>(text) << '"'; }

int RelabelOpenScreens() {
    (void)kShownTexts;
    int changed = 0;
    ForEachLabel([&](Text& t) {
        // The label's own call first; a text it was given through a copy, by the text alone.
        i18n::Recipe recipe = t.text.recipe();
        if (!recipe) recipe = i18n::RecipeOf(t.text);
        if (!recipe) return;
        i18n::Remade again = i18n::Remake(recipe);
        if (again.text != t.text) ++changed;
        t.text.Set(std::move(again.text), std::move(again.recipe));
    });
    return changed;
}

}  // namespace engine::ui
