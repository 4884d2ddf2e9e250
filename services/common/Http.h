#pragma once
// A blocking HTTP client on libcurl, for worker threads only. One call is one transfer with a
// hard time-out; a transfer can be abandoned from another thread through `cancel`, so a worker
// being shut down never waits for a slow server.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace services {

enum class HttpError {
    None = 0,
    Transport,  // no connection, bad address, TLS failure, broken transfer
    Timeout,    // the whole transfer took longer than its time-out
    TooLarge,   // the body grew past maxBodyBytes
    Cancelled,  // `cancel` was raised during the transfer
};

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;                  // sent with POST
    std::vector<std::string> headers;  // "Name: value"
    std::chrono::milliseconds timeout{10000};
    std::size_t maxBodyBytes = 0;  // 0: no limit
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText;  // what went wrong with the transfer, for the log
    long status = 0;        // the HTTP status of a completed transfer
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case

    bool completed() const { return error == HttpError::None; }
    bool ok() const { return completed() && status >= 200 && status < 300; }
    // The header's value, or the empty text.
    std::string header(const std::string& lowerCaseName) const;
};

HttpResponse HttpSend(const HttpRequest& request);

// Seconds to wait from a Retry-After value: delta-seconds or an HTTP date (against `now`, Unix
// seconds). -1 when the value reads as neither.
long long RetryAfterSeconds(const std::string& value, long long now);

}  // namespace services
