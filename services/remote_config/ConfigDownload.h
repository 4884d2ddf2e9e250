#pragma once
// One fetch of the configuration document, for the worker thread: an HTTP(S) GET or the
// contents of a file:// address, checked to be one JSON object whose values are all texts.
//
//   HTTP 429          throttled, until now + Retry-After (delta-seconds or a date; 60 s if absent)
//   other HTTP status error
//   no answer, time-out, missing file   error
//   not a JSON object of texts, or larger than kMaxConfigBytes   invalid

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "services/remote_config/ConfigStore.h"

namespace services {

inline constexpr std::size_t kMaxConfigBytes = 4 * 1024 * 1024;
inline constexpr std::chrono::seconds kDefaultRetryAfter{60};

FetchOutcome DownloadConfig(const std::string& url, std::chrono::milliseconds timeout, const std::atomic<bool>* cancel);

// The document's key to text pairs, or nothing when it is not one JSON object of texts.
std::optional<std::map<std::string, std::string>> ParseConfigDocument(const std::string& text);

// The local path of a file:// address (percent escapes decoded), or nothing for other schemes.
std::optional<std::string> FileUrlPath(const std::string& url);

}  // namespace services
