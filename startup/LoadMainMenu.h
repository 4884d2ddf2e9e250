#pragma once
// Holds the player on the title scene until both the remote balance and the cloud save are
// settled, or until the time-out (waitTime seconds of game time, 1 s without network), then
// opens "MainMenu", or "Map_Tutorial" while the tutorial is not finished.
//
// It asks the sign-in for the cloud question (GoogleAuth::Auth) when it is created, so the
// GoogleAuth component must exist by then, and the scene loader must exist to open the next
// scene. A late signal after the change was asked for is harmless: the scene loader ignores
// requests while a load runs.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class PlayerDataSO;

class LoadMainMenu : public engine::Component {
public:
    PlayerDataSO* playerData = nullptr;
    float waitTime = 5;
    bool configReady = false;

    void SetConfigReady();
    void Check(bool success);
    void CheckLoadingReady();

    void Awake() override;
    void OnDestroy() override;

private:
    bool SaveSettled() const;
    void OpenNextScene();
    engine::Routine TimeOut();
};
