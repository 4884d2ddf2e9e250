#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Debug.h"

#ifndef REALMS_VERSION
#define REALMS_VERSION "0.0.0"
#endif

namespace engine {

namespace {
std::string g_dataPath;
bool g_dataPathCreated = false;
std::atomic<bool> g_quit{false};
std::mutex g_probeMutex;
std::function<NetworkReachability()> g_probe;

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
    if (!g_dataPathCreated && !g_dataPath.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(g_dataPath, ec);
        if (ec) Debug::LogError("[Application] Cannot create the data folder " + g_dataPath + ": " + ec.message());
        g_dataPathCreated = true;
    }
    return g_dataPath;
}

void Application::persistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    g_dataPath = std::move(path);
    g_dataPathCreated = false;
}

std::string Application::assetsPath() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("REALMS_ASSETS"); env != nullptr && *env != '\0') return env;
    std::error_code ec;
    if (fs::is_directory("assets", ec)) return fs::absolute("assets", ec).string();
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / ".." / ".." / "assets";
        if (fs::is_directory(beside, ec)) return fs::weakly_canonical(beside, ec).string();
    }
    return "assets";
}

const std::string& Application::version() {
    static const std::string v = REALMS_VERSION;
    return v;
}

NetworkReachability Application::internetReachability() {
    std::function<NetworkReachability()> probe;
    {
        std::lock_guard lock(g_probeMutex);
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
