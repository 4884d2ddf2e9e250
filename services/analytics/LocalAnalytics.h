#pragma once
// The desktop analytics backend. Every event and user property is appended as one JSON line
// to "analytics.jsonl" in the data folder:
//
//   {"time":"2024-05-01T12:34:56.789Z","name":"Mission_success","parameter":{"level":3}}
//   {"time":"...","name":"login","parameter":null}
//   {"time":"...","userProperty":"diamonds","value":"50"}
//
// When the settings name an upload address the same lines are also POSTed there in batches,
// from a worker thread (see BatchUploader).

#include <memory>
#include <string>

#include "services/analytics/BatchUploader.h"
#include "services/analytics/IAnalytics.h"
#include "services/common/ServiceSettings.h"

namespace services {

struct LocalAnalyticsOptions {
    std::size_t batchSize = 20;
    std::chrono::milliseconds uploadInterval{30000};
};

class LocalAnalytics final : public IAnalytics {
public:
    explicit LocalAnalytics(const ServiceSettings& settings, LocalAnalyticsOptions options = {});
    ~LocalAnalytics() override;

    static constexpr const char* kFileName = "analytics.jsonl";

    // Available once the data folder takes the event file.
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // Sends the waiting lines now (the game calls it when it is paused or quits).
    void Flush();

    const std::string& filePath() const { return path_; }
    // The uploader, or nullptr when no upload address is set.
    const BatchUploader* uploader() const { return uploader_.get(); }

private:
    void Write(const std::string& line);

    std::string path_;
    std::unique_ptr<BatchUploader> uploader_;
    bool warned_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace services
