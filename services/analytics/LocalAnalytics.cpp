/*
 * Turns each analytics call into one JSON line and hands it to Write, which appends it to the
 * local file and also queues it for upload when there is an uploader. The constructor makes the
 * uploader only if the settings give an address; a null uploader_ means local file only. The two
 * outputs are independent: a line whose append failed still goes to the uploader.
 */
#include "services/analytics/LocalAnalytics.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/json/Tree.h"
#include "services/common/Clock.h"
#include "services/common/Deliver.h"
#include "services/common/Files.h"

namespace services {

using engine::json::Json;

namespace {

// The parameter key starts as null, so an event without one still carries it; the overloads that
// take a parameter overwrite it.
Json EventLine(const std::string& name) {
    Json line = Json::object();
    line["time"] = IsoUtc(WallClock::now());
    line["name"] = name;
    line["parameter"] = nullptr;
    return line;
}

}  // namespace

LocalAnalytics::LocalAnalytics(const ServiceSettings& settings, LocalAnalyticsOptions options)
    : path_(JoinPath(DataFolder(), kFileName)) {
    if (!settings.analyticsUploadUrl.empty()) {
        BatchUploaderOptions upload;
        upload.url = settings.analyticsUploadUrl;
        upload.batchSize = options.batchSize;
        upload.interval = options.uploadInterval;
        upload.transferTimeout = settings.transferTimeout;
        uploader_ = std::make_unique<BatchUploader>(std::move(upload));
    }
}

LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // A missing data folder and a folder that refuses a write give different results. The probe
    // appends to a separate file, which keeps an empty line out of the event file.
    DependencyStatus status = DependencyStatus::Available;
    if (DataFolder().empty())
        status = DependencyStatus::UnavailableInvalid;
    else if (!AppendLine(path_ + ".check", ""))
        status = DependencyStatus::UnavailablePermission;
    // With an error code, remove does not throw if the probe file cannot be deleted.
    std::error_code ignored;
    std::filesystem::remove(path_ + ".check", ignored);
    DeliverOnMain(life_, "analytics dependency check", [done, status] { if (done) done(status); });
}

void LocalAnalytics::LogEvent(const std::string& name) { Write(engine::json::Dump(EventLine(name))); }

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Json line = EventLine(name);
    line["parameter"] = Json::object({{parameter, value}});
    Write(engine::json::Dump(line));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
    Json line = EventLine(name);
    // The value stays a JSON number: 3 is written as 3, while the text overload given "3" writes
    // "3" in quotes.
    line["parameter"] = Json::object({{parameter, value}});
    Write(engine::json::Dump(line));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Json line = Json::object();
    line["time"] = IsoUtc(WallClock::now());
    line["userProperty"] = name;
    line["value"] = value;
    Write(engine::json::Dump(line));
}

void LocalAnalytics::Flush() {
    if (uploader_) uploader_->Flush();
}

void LocalAnalytics::Write(const std::string& line) {
    std::string why;
    // The append comes before the warned_ test, so later lines are still tried after a warning.
    if (!AppendLine(path_, line, &why) && !warned_) {
        warned_ = true;  // once: a full disk must not flood the log with one line per event
        engine::Debug::LogWarning("[Analytics] Events are not kept: " + why);
    }
    if (uploader_) uploader_->Add(line);
}

}  // namespace services
