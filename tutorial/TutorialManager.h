#pragma once
// Answers whether the player has finished the lesson: start-up sends a player who has not to
// the tutorial map.

#include "engine/core/Component.h"
#include "progression/records/PlayerDataSO.h"

class TutorialManager : public engine::Component {
public:
    static TutorialManager* instance;

    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();

    bool GetIsTutorialComplete() const;

    void Awake() override;
    void OnDestroy() override;
};
