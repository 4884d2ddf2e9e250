#pragma once
// The platform services as the game starts them: the service settings taken from the game's
// settings (addresses, identifiers, the receipt key and the rewarded-video placement), and the
// desktop backends installed from them.

#include "services/common/ServiceSettings.h"

struct GameSettings;

services::ServiceSettings ServiceSettingsOf(const GameSettings& settings);

// Installs the desktop backend of every service from GameSettings::Current().
void StartLocalServices();
// Puts every service back to its stand-in, joining their threads.
void StopLocalServices();
