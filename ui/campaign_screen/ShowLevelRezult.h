#pragma once
// The level result screen that closes a mission: the victory or defeat title, the diamonds
// earned and the chest won, with the way back to the main menu or a replay.
//
// The chest comes from the chest manager, which lives above the campaign: the scene tells the
// screen how to read the chest the mission just awarded (ChestManager::lastAdd) and its icon.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "balance/ChestConfig.h"

class ShowLevelRezult : public engine::Component {
public:
    static ShowLevelRezult* instance;

    engine::Ref<engine::GameObject> canvas;
    std::vector<engine::Ref<engine::GameObject>> canvases;  // the other layers, hidden when the result opens
    engine::Ref<engine::GameObject> gemZone;
    engine::Ref<engine::GameObject> gemSmallReward;
    engine::Ref<engine::ui::Text> gemText;
    engine::Ref<engine::ui::Text> gemSmallText;
    engine::Ref<engine::GameObject> chestReward;
    engine::Ref<engine::GameObject> gemReward;
    engine::Ref<engine::ui::Image> chestIcon;
    engine::Ref<engine::GameObject> victoryTitle;
    engine::Ref<engine::GameObject> defeatTitle;
    // Under the title: what was met and how fast, or why the mission was lost.
    engine::Ref<engine::ui::Text> recapText;

    // The chest the mission just awarded (NONE: none), and a chest type's icon.
    std::function<ChestType()> lastChest;
    std::function<engine::ui::SpriteRef(ChestType)> chestIconOf;
    // The recap of the mission just decided, victory or defeat (the screen above the campaign
    // writes it); none leaves the recap empty.
    std::function<std::string(bool victory)> recapOf;

    // Victory or defeat, and the diamonds awarded.
    void ShowRezult(bool victory, int gemCount);
    // Back to the main menu; the same mission again.
    void Continue();
    void Reload();

    void Start() override;
    void OnDestroy() override;
};
