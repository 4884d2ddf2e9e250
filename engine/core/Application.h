#pragma once
// The application as game code sees it: the persistent data folder, the version text, network
// reachability and quitting. The front end fills in the platform facts at start-up.

#include <functional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Application {
public:
    // The folder where save files live. Set by the front end (the platform's preference path,
    // or --data-dir); created on first use.
    static const std::string& persistentDataPath();
    static void persistentDataPath(std::string path);

    // The read-only folder of the shipped assets (balance documents, maps, settings), found from
    // the executable's own location whatever folder it runs in (engine/core/AssetsSearch.h):
    //   1. the folder named by the environment variable REALMS_ASSETS, when it is set;
    //   2. <prefix>/share/realms beside an installed <prefix>/bin/realms;
    //   3. the source tree's assets/, for a program inside the build tree it was built in.
    // When none exists it logs one error naming the folders searched and returns "" (never a
    // folder of the current directory). A folder found is kept for the rest of the process, as
    // long as REALMS_ASSETS keeps the value it had.
    static std::string assetsPath();
    // The source tree's assets/ when this program runs from its build tree, else "".
    static std::string sourceAssetsPath();

    // The game's version text (the build's project version).
    static const std::string& version();

    // Asks the reachability probe; by default any network interface other than loopback that
    // is up with an address counts as reachable. Services install a probe of their own.
    static NetworkReachability internetReachability();
    static void SetReachabilityProbe(std::function<NetworkReachability()> probe);

    // Asks the front end to end the game after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    static bool isFocused();
    static bool isPaused();

private:
    friend class Engine;
    static inline bool focused_ = true;
    static inline bool paused_ = false;
};

}  // namespace engine
