#pragma once
// The desktop remote configuration backend: fetches the settings' remoteConfigUrl (HTTP(S)
// through libcurl, or a file:// address) on a worker thread and applies the result on the
// main thread. See ConfigDownload.h for how answers map to failure reasons.
//
// A fetch asked for while one is in flight shares its result. While throttled, fetches fail
// at once without asking the server.

#include <functional>
#include <memory>
#include <vector>

#include "services/common/ServiceSettings.h"
#include "services/common/Worker.h"
#include "services/remote_config/ConfigStore.h"

namespace services {

class HttpRemoteConfig final : public ConfigStore {
public:
    explicit HttpRemoteConfig(const ServiceSettings& settings);
    ~HttpRemoteConfig() override;

    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const FetchTask&)> done) override;

    // Blocks until the worker has nothing left to do (tests).
    void WaitForWorker() { worker_.WaitIdle(); }

private:
    void Finish(const FetchOutcome& outcome);
    void Report(std::function<void(const FetchTask&)> done, FetchTask task);

    std::string url_;
    std::chrono::milliseconds timeout_;
    std::vector<std::function<void(const FetchTask&)>> waiting_;
    bool inFlight_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    Worker worker_{"RemoteConfig"};  // last: joined before the rest goes
};

}  // namespace services
