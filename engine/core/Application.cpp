#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/AssetsSearch.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

#ifndef REALMS_VERSION
#define REALMS_VERSION "0.0.0"
#endif
// Set by the build for this file alone (see engine/core/CMakeLists.txt).
#ifndef REALMS_INSTALLED_ASSETS
#define REALMS_INSTALLED_ASSETS ""
#endif
// The file a build tree keeps at its top, naming the source tree's assets folder.
#ifndef REALMS_BUILD_TREE_MARKER
#define REALMS_BUILD_TREE_MARKER ""
#endif

namespace engine {

namespace {
std::string g_dataPath;
bool g_dataPathCreated = false;
std::atomic<bool> g_quit{false};
std::mutex g_probeMutex;
std::function<NetworkReachability()> g_probe;
// The assets folder found, for the REALMS_ASSETS value it was found under: the search reads
// links and checks folders, and icons and maps ask for the folder many times a run.
struct FoundAssets {
    bool known = false;
    std::optional<std::string> override;  // REALMS_ASSETS when it was found, if set
    std::string folder;
};
std::mutex g_assetsMutex;
FoundAssets g_assets;

// The services install their probe when they start; the data folder is the front end's choice
// (the platform's folder or --data-dir) and stays across a relaunch.
const StaticReset resetProbe("Application.probe", [] { Application::SetReachabilityProbe(nullptr); },
                             StaticReset::Stage::Engine);
const StaticReset resetDataPath("Application.persistentDataPath", [] { Application::persistentDataPath(""); },
                                StaticReset::Stage::Platform);

// The first interface that is up, has an address and is not loopback settles the answer. The kind
// of link is not examined, so a hit is reported as local area network; a failed getifaddrs counts
// as not reachable.
NetworkReachability InterfaceProbe() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        up = true;
        break;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
}  // namespace

const std::string& Application::persistentDataPath() {
    // An empty path is never created. The flag is set even after a failure, so the error is logged
    // once per path set and not on each read.
    if (!g_dataPathCreated && !g_dataPath.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(g_dataPath, ec);
        if (ec) Debug::LogError("[Application] Cannot create the data folder " + g_dataPath + ": " + ec.message());
        g_dataPathCreated = true;
    }
    return g_dataPath;
}

// Trailing slashes are dropped but a lone "/" survives: "/a//" becomes "/a". Clearing the flag
// makes the next read create the new folder.
void Application::persistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    g_dataPath = std::move(path);
    g_dataPathCreated = false;
}

std::string Application::sourceAssetsPath() {
    std::error_code ec;
    return BuildTreeAssets(std::filesystem::read_symlink("/proc/self/exe", ec), REALMS_BUILD_TREE_MARKER).string();
}

std::string Application::assetsPath() {
    const char* env = std::getenv("REALMS_ASSETS");
    {
        std::lock_guard lock(g_assetsMutex);
        const std::optional<std::string> now = env ? std::optional<std::string>(env) : std::nullopt;
        if (g_assets.known && g_assets.override == now) return g_assets.folder;
    }
    AssetsSearch search;
    if (env != nullptr) search.override = env;
    std::error_code ec;
    search.executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    search.installedRelative = REALMS_INSTALLED_ASSETS;
    search.buildTreeMarker = REALMS_BUILD_TREE_MARKER;
    AssetsFound found = FindAssets(search);
    if (!found.folder.empty()) {
        std::lock_guard lock(g_assetsMutex);
        g_assets = {true, env ? std::optional<std::string>(env) : std::nullopt, found.folder};
        return found.folder;
    }
    // Without assets the game has no settings and would run with an empty cipher key, so say
    // so once, with every place looked at.
    static std::once_flag reported;
    std::call_once(reported, [&] {
        std::string list;
        for (const auto& path : found.searched) list += (list.empty() ? "" : ", ") + path;
        Debug::LogError("[Application] No assets folder found; searched: " + list +
                        ". Set REALMS_ASSETS to the folder that holds settings.json.");
    });
    return {};
}

const std::string& Application::version() {
    static const std::string v = REALMS_VERSION;
    return v;
}

NetworkReachability Application::internetReachability() {
    std::function<NetworkReachability()> probe;
    {
        std::lock_guard lock(g_probeMutex);
        // Copied under the lock and called after it is released, so a slow probe holds nobody up
        // and a probe may itself call SetReachabilityProbe without deadlock.
        probe = g_probe;
    }
    return probe ? probe() : InterfaceProbe();
}

void Application::SetReachabilityProbe(std::function<NetworkReachability()> probe) {
    std::lock_guard lock(g_probeMutex);
    g_probe = std::move(probe);
}

void Application::Quit() { g_quit = true; }
bool Application::quitRequested() { return g_quit; }
void Application::ClearQuitRequest() { g_quit = false; }
bool Application::isFocused() { return focused_; }
bool Application::isPaused() { return paused_; }

}  // namespace engine
