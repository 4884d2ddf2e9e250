// The browser's backend of services/common/Reachability.h. A page opens no TCP connections of
// its own; the browser knows whether it is online (navigator.onLine), and asking it never
// waits, so the probe answers at once on the main thread. A file:// address is always
// reachable, and so is the page's own site while the page is loaded from it.

#include "services/common/Reachability.h"

#include <emscripten/emscripten.h>

#include <atomic>

namespace services {

using engine::NetworkReachability;

namespace {

std::atomic<int> g_answers{0};

bool BrowserOnline() { return emscripten_run_script_int("navigator.onLine ? 1 : 0") != 0; }

}  // namespace

bool CanConnect(const std::string&, int, std::chrono::milliseconds) { return BrowserOnline(); }

NetworkReachability ProbeReachability(const std::string& url, std::chrono::milliseconds) {
    if (url.rfind("file:", 0) == 0) return NetworkReachability::ReachableViaLocalAreaNetwork;
    return BrowserOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

int ReachabilityAnswers() { return g_answers.load(); }

void InstallReachabilityProbe(const std::string& url, ReachabilityOptions options) {
    if (url.empty()) return;
    g_answers = 0;
    engine::Application::SetReachabilityProbe([url, options] {
        ++g_answers;
        return ProbeReachability(url, options.connectTimeout);
    });
}

void RemoveReachabilityProbe() { engine::Application::SetReachabilityProbe(nullptr); }

}  // namespace services
