#pragma once
// Holds the player on the title scene until both the remote balance and the cloud save are
// settled, or until the time-out (waitTime seconds of game time, 1 s without network), then
// opens "MainMenu", or "Map_Tutorial" while the tutorial is not finished.
//
// When it is created it loads the save files (so the player's cloud flag is known) and then asks
// the sign-in for the cloud question (GoogleAuth::Auth); the save component and the GoogleAuth
// component must exist by then, and the scene loader must exist to open the next scene. Either
// signal settling (the fetch, or E_AuthComplete at the end of the slot read) checks again. A late signal after the change was asked for is harmless: the scene loader ignores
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
