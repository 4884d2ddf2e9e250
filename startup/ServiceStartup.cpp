/*
 * Maps the game's settings onto the service settings and starts or stops the backends with them.
 * The settings are read at the moment of the start call, so they must be loaded before it.
 */
#include "startup/ServiceStartup.h"

#include "persistence/GameSettings.h"
#include "services/LocalServices.h"
#include "startup/AdPlacements.h"

services::ServiceSettings ServiceSettingsOf(const GameSettings& settings) {
    services::ServiceSettings s;
    s.remoteConfigUrl = settings.remoteConfigUrl;
    s.analyticsUploadUrl = settings.analyticsUploadUrl;
    s.cloudFolder = settings.cloudFolder;
    s.adsGameId = settings.adsGameId;
    s.adPlacements = {AdPlacements::kRewardedVideo};
    return s;
}

void StartLocalServices() { services::InstallLocalServices(ServiceSettingsOf(GameSettings::Current())); }

void StopLocalServices() { services::ShutdownServices(); }
