/*
 * Decides whether a host is reachable by parsing the address, resolving the host and opening a TCP
 * connection that is closed at once. InstallReachabilityProbe wraps this in a cache shared between
 * the engine's probe callback and short-lived detached threads. The callback only reads the cached
 * answer and may start a new thread; the thread probes without the lock and takes it just to store
 * its result.
 */
#include "services/common/Reachability.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace services {

using engine::NetworkReachability;

namespace {

struct Target {
    bool local = false;  // file://
    std::string host;
    int port = 0;
};

// Gives nothing when the address cannot be parsed or has no host or port, which ProbeReachability
// reports as not reachable. A port left out comes from the scheme, so an https address gets 443.
std::optional<Target> ParseTarget(const std::string& url) {
    if (url.rfind("file:", 0) == 0) return Target{true, {}, 0};
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    auto part = [&](CURLUPart what, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(u.get(), what, &text, flags) != CURLUE_OK || !text) return std::nullopt;
        std::string out(text);
        curl_free(text);
        return out;
    };
    Target t;
    const auto host = part(CURLUPART_HOST, 0);
    const auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!host || !port) return std::nullopt;
    t.host = *host;
    // The URL form of an IPv6 host has brackets, which getaddrinfo does not accept: "[::1]"
    // becomes "::1".
    if (t.host.size() > 2 && t.host.front() == '[' && t.host.back() == ']') t.host = t.host.substr(1, t.host.size() - 2);
    t.port = std::stoi(*port);
    return t;
}

bool ConnectOne(const addrinfo* a, std::chrono::milliseconds timeout) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) return false;
    bool open = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
    // A non-blocking connect usually reports EINPROGRESS. The socket turns writable on failure as
    // well as on success, so SO_ERROR has to be read to tell which it was.
    if (!open && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(timeout.count())) == 1) {
            int error = 0;
            socklen_t len = sizeof error;
            open = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
        }
    }
    ::close(fd);
    return open;
}

}  // namespace

bool CanConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return false;
    bool open = false;
    // Tries the resolved addresses in order and stops at the first that opens. Each attempt gets
    // the full `timeout`.
    for (const addrinfo* a = list; a && !open; a = a->ai_next) open = ConnectOne(a, timeout);
    ::freeaddrinfo(list);
    return open;
}

NetworkReachability ProbeReachability(const std::string& url, std::chrono::milliseconds connectTimeout) {
    const auto target = ParseTarget(url);
    if (!target) return NetworkReachability::NotReachable;
    if (target->local || CanConnect(target->host, target->port, connectTimeout))
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    return NetworkReachability::NotReachable;
}

namespace {
std::atomic<int> g_answers{0};
std::atomic<int> g_generation{0};
}  // namespace

int ReachabilityAnswers() { return g_answers.load(); }

void InstallReachabilityProbe(const std::string& url, ReachabilityOptions options) {
    if (url.empty()) return;
    struct Cache {
        std::mutex mutex;
        bool probing = false;
        std::chrono::steady_clock::time_point checkedAt;
        NetworkReachability answer = NetworkReachability::ReachableViaLocalAreaNetwork;  // until the first answer
    };
    auto cache = std::make_shared<Cache>();
    // Each installation gets its own number and cache, so a late answer from a replaced probe
    // neither counts in g_answers nor changes the new cache.
    const int generation = ++g_generation;
    g_answers = 0;
    // Runs off the main thread; the cache outlives a probe that is replaced meanwhile.
    auto start = [url, options, cache, generation] {
        // Call start with the cache mutex held: `probing` is what keeps a second thread from being
        // started while one is running.
        cache->probing = true;
        std::thread([url, options, cache, generation] {
            const NetworkReachability answer = ProbeReachability(url, options.connectTimeout);
            std::lock_guard lock(cache->mutex);
            cache->answer = answer;
            cache->checkedAt = std::chrono::steady_clock::now();
            cache->probing = false;
            if (g_generation == generation) ++g_answers;
        }).detach();
    };
    {
        std::lock_guard lock(cache->mutex);
        start();
    }
    engine::Application::SetReachabilityProbe([options, cache, start] {
        std::lock_guard lock(cache->mutex);
        // The age counts from when the last probe finished. With cacheFor at 5 s and an answer
        // stored at 10 s, a question at 14 s just reads it; one at 15 s starts a probe but still
        // returns the old answer.
        if (!cache->probing && std::chrono::steady_clock::now() - cache->checkedAt >= options.cacheFor) start();
        return cache->answer;
    });
}

void RemoveReachabilityProbe() { engine::Application::SetReachabilityProbe(nullptr); }

}  // namespace services
