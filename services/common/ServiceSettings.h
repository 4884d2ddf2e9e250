#pragma once
// What the platform service backends need from the game's settings. The start-up code reads
// them from settings.json and hands them in; services never read the game's settings asset.
// An empty value switches the matching feature off (no upload, no remote configuration) or
// picks the default place (the cloud folder inside the data folder).

#include <chrono>
#include <string>
#include <vector>

namespace services {

struct ServiceSettings {
    // http(s):// or file:// address of one JSON object of key to text value.
    std::string remoteConfigUrl;
    // Where analytics batches are POSTed; empty keeps the events in the local file only.
    std::string analyticsUploadUrl;
    // The folder that holds the saved-game slots and achievements; point it at a synced folder
    // to share progress between machines. Empty: "cloud" inside the data folder.
    std::string cloudFolder;
    // The game's identifier at the ads service; the house video refuses to start without one.
    std::string adsGameId;
    // The ad placements the house video fills (the game's rewarded-video placement).
    std::vector<std::string> adPlacements;
    // Longest time one HTTP transfer may take, connection included.
    std::chrono::milliseconds transferTimeout{10000};
};

// The engine's persistent data folder (created on first use).
std::string DataFolder();
// The cloud folder of `settings`, or "cloud" inside the data folder.
std::string CloudFolderOf(const ServiceSettings& settings);

}  // namespace services
