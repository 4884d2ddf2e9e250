#pragma once
// The game's sound player: the music loop on the Music group and the effects on the Effects
// group, so the player's two switches (SoundManager) silence each. It clicks on every tap of
// a control, rings the year end (after the clash of swords when a battle was fought), sounds
// the fanfare of a won mission and the phrase of a lost one, and a coin on a card upgrade;
// other screens ask for an effect by name (SoundBank's names).
//
// One per process: the start-up keeps one across scenes; a scene opened on its own places
// its own. A year's battles are judged on E_WarsCheck before they are fought, so this must
// subscribe before the scene's WarsController: the kept one always does, and a scene's own
// is created ahead of its campaign controllers.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Audio.h"
#include "campaign/ArmiesType.h"

class GameSounds : public engine::Component {
public:
    static GameSounds* instance;

    bool playMusic = true;
    engine::Ref<engine::ui::AudioSource> music;
    engine::Ref<engine::ui::AudioSource> effects;

    // Plays a clip of SoundBank by name on the Effects group; an unknown name logs a warning.
    void PlayEffect(const std::string& name);

    // True when some region has marchers of two owners, or marchers and defenders of
    // different owners: then the year end will fight.
    static bool BattlePending();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnTap();
    void OnWarsCheck();
    void OnEndYear();
    void OnMissionSuccess();
    void OnMissionFailed();
    void OnCardUpgraded(ArmiesType kind, int32_t level);
    void PlayFinale(const char* name);

    bool battle_ = false;
};
