/*
 * Gathers the running game's state from the scene manager, the campaign's data, the services and
 * the application into one text. Nothing is cached here: each Refresh asks all of them again. The
 * display is assigned only when the new text differs from the one shown. Refresh runs on enabling
 * and on every update, so whatever Describe calls is called that often while the panel is active.
 */
#include "tools/console/StatePanel.h"

#include <sstream>

#include "campaign/GameData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/Scene.h"
#include "services/ads/RewardedAds.h"
#include "services/game_services/GameServices.h"
#include "services/purchasing/Purchasing.h"
#include "services/remote_config/RemoteConfig.h"
#include "startup/AdPlacements.h"

namespace {

const char* YesNo(bool b) { return b ? "yes" : "no"; }

// Builds the fetch line from up to three parts: the status, the failure reason in brackets if
// there is one, and the fetch time. A default time_point means no time was recorded, so that part
// is left out rather than shown as the clock's epoch.
std::string LastFetch() {
    const services::ConfigInfo& info = services::RemoteConfig::Instance().Info();
    std::string s = services::LastFetchStatusName(info.lastFetchStatus);
    if (info.lastFetchFailureReason != services::FetchFailureReason::None)
        s += std::string(" (") + services::FetchFailureReasonName(info.lastFetchFailureReason) + ")";
    if (info.fetchTime != services::WallClock::time_point{}) s += ", fetched " + services::IsoUtc(info.fetchTime);
    return s;
}

}  // namespace

std::string StatePanel::Describe() {
    std::ostringstream out;
    // There may be no active scene, which is shown as "none"; the loading mark is added
    // independently of that.
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    out << "Scene " << (scene ? scene->name() : "none") << (engine::SceneManager::IsLoading() ? " (loading)" : "")
        << "\n";
    out << "Year " << GameData::currenYear() << "\n";
    out << "Gold " << GameData::Gold() << "   Wood " << GameData::Wood() << "\n";
    out << "Iron " << GameData::Iron() << "   Food " << GameData::Food() << "\n";
    out << "\nSigned in " << YesNo(services::GameServices::Instance().IsAuthenticated()) << "\n";
    out << "Remote config " << LastFetch() << "\n";
    out << "Video ready " << YesNo(services::RewardedAds::Instance().IsReady(AdPlacements::kRewardedVideo)) << "\n";
    out << "Store initialised " << YesNo(services::Purchasing::Instance().IsInitialized()) << "\n";
    out << "\nData folder " << engine::Application::persistentDataPath() << "\n";
    out << "Version " << engine::Application::version() << "\n";
    return out.str();
}

void StatePanel::Refresh() {
    engine::ui::Text* t = text.get();
    if (!t) return;
    std::string now = Describe();
    if (now != t->text) t->text = std::move(now);
}
