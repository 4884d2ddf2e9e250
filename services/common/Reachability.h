#pragma once
// Network reachability as the game asks for it (engine::Application::internetReachability):
// whether the remote configuration host answers. The probe makes a quick TCP connection to the
// address's host and port and keeps the answer for a few seconds; a file:// address is always
// reachable, since the configuration is then on this machine.
//
// The game asks on the main thread, so asking never waits: the resolve and connect run on a
// background thread, started when the probe is installed and again once the answer is older
// than `cacheFor`, and a question is answered from the last answer. Until the first answer is
// in the network counts as reachable, which only makes the start-up wait its full time-out.

#include <chrono>
#include <string>

#include "engine/core/Application.h"

namespace services {

struct ReachabilityOptions {
    std::chrono::milliseconds connectTimeout{500};
    std::chrono::milliseconds cacheFor{5000};
};

// Installs the probe for `url`. An empty address leaves the engine's default probe in place.
void InstallReachabilityProbe(const std::string& url, ReachabilityOptions options = {});
// Puts the engine's default probe back.
void RemoveReachabilityProbe();
// How many background probes of the installed probe have answered (tests wait on it).
int ReachabilityAnswers();

// One uncached answer for `url`.
engine::NetworkReachability ProbeReachability(const std::string& url, std::chrono::milliseconds connectTimeout);

// Whether a TCP connection to host:port opens within the time-out.
bool CanConnect(const std::string& host, int port, std::chrono::milliseconds timeout);

}  // namespace services
