#pragma once
// Where the game reaches the remote configuration: RemoteConfig::Instance().GetValue(...).
// Until a backend is installed, defaults and values work and every fetch fails with Error.

#include <memory>

#include "services/common/ServiceSlot.h"
#include "services/remote_config/IRemoteConfig.h"

namespace services {

class RemoteConfig : public LocatorEmplace<RemoteConfig, IRemoteConfig> {
public:
    static IRemoteConfig& Instance();
    // nullptr puts the stand-in back; the previous backend is shut down.
    static void Install(std::unique_ptr<IRemoteConfig> service);
    static bool IsInstalled();
};

}  // namespace services
