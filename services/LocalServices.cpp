/*
 * Gives each service its desktop backend, all built from the same settings, and later takes them
 * out again in reverse order. Start-up calls the first function once, and the second belongs
 * before the process ends.
 */
#include "services/LocalServices.h"

#include "services/ads/HouseVideoAds.h"
#include "services/ads/RewardedAds.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/common/Reachability.h"
#include "services/game_services/CloudFolderGameServices.h"
#include "services/game_services/GameServices.h"
#include "services/purchasing/Purchasing.h"
#include "services/purchasing/SandboxStore.h"
#include "services/remote_config/HttpRemoteConfig.h"
#include "services/remote_config/RemoteConfig.h"

namespace services {

void InstallLocalServices(const ServiceSettings& settings) {
    Analytics::Install(std::make_unique<LocalAnalytics>(settings));
    RemoteConfig::Install(std::make_unique<HttpRemoteConfig>(settings));
    GameServices::Install(std::make_unique<CloudFolderGameServices>(settings));
    RewardedAds::Install(std::make_unique<HouseVideoAds>(settings));
    Purchasing::Install(std::make_unique<SandboxStore>(settings));
    InstallReachabilityProbe(settings.remoteConfigUrl);
}

void ShutdownServices() {
    // The probe goes first because it was added last. Analytics goes last, so it is still
    // installed while the other services are being replaced.
    RemoveReachabilityProbe();
    Purchasing::Install(nullptr);
    RewardedAds::Install(nullptr);
    GameServices::Install(nullptr);
    RemoteConfig::Install(nullptr);
    Analytics::Install(nullptr);
}

}  // namespace services
