// The browser's backend of services/common/Http.h: the page's fetch (emscripten_fetch), which
// answers on the main thread. A page has no blocking transfer, so HttpSend is not here. The
// browser reads the whole answer before it is seen, so a cancel or a body past its limit is
// applied when the transfer ends; the time-out is the browser's own, as libcurl's is.

#include "services/common/Http.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <memory>

#include "services/common/Worker.h"

namespace services {

namespace {

struct Pending {
    HttpRequest request;  // its `cancel` is the caller's own flag, or null
    const std::atomic<bool>* workerStopping = nullptr;
    std::weak_ptr<void> workerAlive;  // the worker's flag is read only while the worker lives
    std::function<void(HttpResponse)> done;
    std::vector<std::string> headerText;  // name, value, name, value, ...
    std::vector<const char*> headerArgs;  // pointers into headerText, then a null
    double startedAt = 0;
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

void ReadHeaders(emscripten_fetch_t* fetch, HttpResponse& response) {
    const size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return;
    std::string text(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
    text.resize(length);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (const size_t colon = line.find(':'); colon != std::string::npos)
            response.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        start = end + 1;
    }
}

void Finish(emscripten_fetch_t* fetch, bool succeeded) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    const HttpRequest& request = pending->request;
    HttpResponse response;
    const double elapsed = emscripten_get_now() - pending->startedAt;
    const bool workerStopped = pending->workerAlive.expired() || pending->workerStopping->load();
    if ((request.cancel && request.cancel->load()) || workerStopped) {
        response.error = HttpError::Cancelled;
        response.errorText = "the transfer was cancelled";
    } else if (!succeeded && fetch->status == 0) {
        // The browser tells a time-out from a failed connection only by the clock.
        const bool late = elapsed + 1 >= static_cast<double>(request.timeout.count());
        response.error = late ? HttpError::Timeout : HttpError::Transport;
        response.errorText = late ? "the transfer timed out" : "no answer from " + request.url;
    } else if (request.maxBodyBytes != 0 && fetch->numBytes > request.maxBodyBytes) {
        response.error = HttpError::TooLarge;
        response.errorText = "the answer is larger than allowed";
    } else {
        // Any HTTP status is a completed transfer, as with libcurl.
        response.status = fetch->status;
        if (fetch->data && fetch->numBytes > 0) response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        ReadHeaders(fetch, response);
    }
    emscripten_fetch_close(fetch);
    if (pending->done) pending->done(std::move(response));
}

void OnSuccess(emscripten_fetch_t* fetch) { Finish(fetch, true); }
void OnError(emscripten_fetch_t* fetch) { Finish(fetch, fetch->status != 0); }

}  // namespace

std::string HttpResponse::header(const std::string& lowerCaseName) const {
    const auto it = headers.find(lowerCaseName);
    return it == headers.end() ? std::string() : it->second;
}

void HttpSendFrom(Worker& worker, HttpRequest request, std::function<void(HttpResponse)> done) {
    auto pending = std::make_unique<Pending>();
    pending->request = std::move(request);
    pending->workerStopping = &worker.stopping();
    pending->workerAlive = worker.token();
    pending->done = std::move(done);
    for (const auto& h : pending->request.headers) {
        const size_t colon = h.find(':');
        if (colon == std::string::npos) continue;
        pending->headerText.push_back(Trim(h.substr(0, colon)));
        pending->headerText.push_back(Trim(h.substr(colon + 1)));
    }
    for (const auto& t : pending->headerText) pending->headerArgs.push_back(t.c_str());
    pending->headerArgs.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    const std::string method = pending->request.method == "POST" ? "POST" : "GET";
    std::strncpy(attr.requestMethod, method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(std::max<long long>(1, pending->request.timeout.count()));
    attr.requestHeaders = pending->headerArgs.data();
    if (method == "POST") {
        attr.requestData = pending->request.body.data();
        attr.requestDataSize = pending->request.body.size();
    }
    attr.onsuccess = &OnSuccess;
    attr.onerror = &OnError;
    pending->startedAt = emscripten_get_now();
    attr.userData = pending.get();
    const std::string url = pending->request.url;
    pending.release();  // owned by the transfer until Finish
    emscripten_fetch(&attr, url.c_str());
}

long long RetryAfterSeconds(const std::string& value, long long now) {
    if (value.empty()) return -1;
    if (std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); })) {
        if (value.size() > 9) return 999999999;  // absurdly long: treat as "a very long time"
        return std::stoll(value);
    }
    // The three forms of an HTTP date: IMF-fixdate, the obsolete RFC 850 form, and asctime's.
    for (const char* format : {"%a, %d %b %Y %H:%M:%S GMT", "%A, %d-%b-%y %H:%M:%S GMT", "%a %b %e %H:%M:%S %Y"}) {
        std::tm tm{};
        const char* end = strptime(value.c_str(), format, &tm);
        if (!end || *end != '\0') continue;
        const time_t date = timegm(&tm);
        if (date == -1) return -1;
        return std::max<long long>(0, static_cast<long long>(date) - now);
    }
    return -1;
}

}  // namespace services
