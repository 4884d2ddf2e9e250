#pragma once
// HTTP transfers. HttpSendFrom is the one the services call: on the desktop a worker thread
// runs the blocking HttpSend (libcurl; Http.cpp), in a browser the browser's fetch sends it
// (services/web/Http.cpp). One transfer has a hard time-out; a transfer can be abandoned
// through `cancel`, so a worker being shut down never waits for a slow server.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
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
    const std::atomic<bool>* cancel = nullptr;  // must outlive the transfer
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

class Worker;

// Sends the request without holding up the caller and gives the response to `done`. On the
// desktop `worker`'s thread runs HttpSend and then `done`; the worker's `stopping` cancels the
// transfer unless the request names its own flag. In a browser the page's fetch sends it and
// `done` runs on the main thread when it answers (never before this call returns). Either way
// `done` hands its result to the game with DeliverOnMain, as a worker job does.
void HttpSendFrom(Worker& worker, HttpRequest request, std::function<void(HttpResponse)> done);

// The blocking transfer, for worker threads (the desktop only).
HttpResponse HttpSend(const HttpRequest& request);

// Seconds to wait from a Retry-After value: delta-seconds or an HTTP date (against `now`, Unix
// seconds). -1 when the value reads as neither.
long long RetryAfterSeconds(const std::string& value, long long now);

}  // namespace services
