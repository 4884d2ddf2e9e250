#pragma once
// One fetch of the configuration document, through a worker: an HTTP(S) GET (on the desktop
// from the worker's thread, in a browser with its fetch; an address without a scheme is then
// the page's own site) or the contents of a file:// address, read by a worker job, checked to
// be one JSON object whose values are all texts.
//
//   HTTP 429          throttled, until now + Retry-After (delta-seconds or a date; 60 s if absent)
//   other HTTP status error
//   no answer, time-out, missing file   error
//   not a JSON object of texts, or larger than kMaxConfigBytes   invalid

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "services/remote_config/ConfigStore.h"

namespace services {

inline constexpr std::size_t kMaxConfigBytes = 4 * 1024 * 1024;
inline constexpr std::chrono::seconds kDefaultRetryAfter{60};

class Worker;

// `done` gets the outcome on the worker's side (see HttpSendFrom): it posts it to the game.
// The worker's `stopping` cancels a transfer in flight.
void DownloadConfig(Worker& worker, const std::string& url, std::chrono::milliseconds timeout,
                    std::function<void(FetchOutcome)> done);

// The document's key to text pairs, or nothing when it is not one JSON object of texts.
std::optional<std::map<std::string, std::string>> ParseConfigDocument(const std::string& text);

// The local path of a file:// address (percent escapes decoded), or nothing for other schemes.
std::optional<std::string> FileUrlPath(const std::string& url);

}  // namespace services
