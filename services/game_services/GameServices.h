#pragma once
// Where the game reaches the game services: GameServices::Instance().Authenticate(...).
// Until a backend is installed, sign-in fails and every request answers as signed out.

#include <memory>

#include "services/common/ServiceSlot.h"
#include "services/game_services/IGameServices.h"

namespace services {

class GameServices : public LocatorEmplace<GameServices, IGameServices> {
public:
    static IGameServices& Instance();
    // nullptr puts the stand-in back; the previous backend is shut down.
    static void Install(std::unique_ptr<IGameServices> service);
    static bool IsInstalled();
};

}  // namespace services
