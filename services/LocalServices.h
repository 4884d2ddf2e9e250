#pragma once
// One call for the start-up code: installs the desktop backend of every service, built from
// the settings, and the reachability probe for the remote configuration host. Shut them down
// (joining their worker threads) before the process ends.

#include "services/common/ServiceSettings.h"

namespace services {

void InstallLocalServices(const ServiceSettings& settings);
// Puts every service back to its stand-in and removes the reachability probe.
void ShutdownServices();

}  // namespace services
