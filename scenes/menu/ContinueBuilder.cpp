// The offer to continue the mission left in an earlier run: a row under the mission map, shown
// only while a saved mission can be continued. Its tap loads that mission's campaign scene,
// which puts the mission back where it stood.

#include <string>

#include "campaign/MissionKeeper.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuBuilders.h"
#include "startup/SceneLoader.h"

namespace scenes::menu {

using namespace engine;
using namespace engine::ui;

// The map's name is a name: it stays as written in every language.
std::string ContinueLabel(const SavedMission& saved) {
    using engine::i18n::Tr;
    if (saved.yearsLimit > 0)
        return Tr("Continue: {map}, year {year} of {limit}",
                  {{"map", saved.mapName}, {"year", saved.year}, {"limit", saved.yearsLimit}});
    return Tr("Continue: {map}, year {year}", {{"map", saved.mapName}, {"year", saved.year}});
}

void BuildContinue(const MenuFrame& frame) {
    std::optional<SavedMission> saved = MissionKeeper::Saved();
    if (!saved) return;
    LinearLayoutGroup* row = kit::Row(frame.board, "Continue", kit::Theme::gap, kit::Pad(kit::Theme::gap));
    row->childAlignment = TextAnchor::MiddleCenter;
    kit::Flexible(row->gameObject(), 1, 0);
    Button* button = kit::PrimaryButton(row->gameObject(), "Button_ContinueMission", ContinueLabel(*saved));
    kit::Flexible(button->gameObject(), 1, 0);
    button->onClick.AddListener([record = std::move(*saved)] {
        if (!SceneLoader::instance || SceneLoader::instance->loading()) return;
        MissionKeeper::Continue(record);
        SceneLoader::instance->LoadScene("GameMap");
    });
}

}  // namespace scenes::menu
