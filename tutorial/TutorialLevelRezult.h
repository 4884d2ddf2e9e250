#pragma once
// The lesson's end and its skip control, on the level result screen of the tutorial mission
// (ShowLevelRezult.ShowTutorialResult and ShowLevelRezult.SkipTutorial of the game's design;
// kept beside the tutorial because they hand out chests and save, which the result screen
// below them cannot reach).
//
// A player who had not finished the lesson before gets one iron chest and 30 diamonds, by
// finishing it or by skipping it. Finishing shows the result with +30 and the chest and saves;
// a first skip only grants (the skip control then asks to leave), a skip by a player who has
// finished it saves and leaves for the main menu. Playing the lesson again grants nothing.

#include <cstdint>

#include "engine/core/Component.h"
#include "progression/records/PlayerDataSO.h"

class TutorialLevelRezult : public engine::Component {
public:
    static constexpr int32_t kTutorialDiamonds = 30;

    PlayerDataSO* playerData = &PlayerDataSO::Shared();

    void ShowTutorialResult();
    void SkipTutorial();

private:
    // The reward of a first finish: the iron chest, the flag and the diamonds.
    void Grant();
    static void SaveEverywhere();
};
