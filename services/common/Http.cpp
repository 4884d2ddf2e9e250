/*
 * Performs one blocking libcurl transfer per HttpSend call. The request, the response and a size
 * flag are bundled in a Transfer that curl hands to the callbacks, which fill in body and headers
 * as data arrives and stop the transfer on an oversized body or a raised cancel flag. When curl
 * returns, its result code and the size flag become an HttpError. RetryAfterSeconds stands apart
 * and works on a header value the caller already has.
 */
#include "services/common/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace services {

namespace {

// Workers may race into their first transfer; the once_flag makes the others wait until curl's
// global set-up is finished.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    const HttpRequest* request;
    HttpResponse* response;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    const size_t limit = t->request->maxBodyBytes;
    // Checked before the append, so the body never exceeds the limit: with a limit of 100 and 90
    // bytes held, a chunk of 10 fits and one of 11 stops the transfer.
    if (limit != 0 && t->response->body.size() + n > limit) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->response->body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    // A redirect or a "100 Continue" starts a new set of headers.
    if (line.rfind("HTTP/", 0) == 0) t->response->headers.clear();
    const auto colon = line.find(':');
    // Lines without a colon, such as the blank one that ends the headers, are skipped; returning
    // anything but n would make curl abort.
    if (colon == std::string::npos) return n;
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string value = line.substr(colon + 1);
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t\r\n");
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    t->response->headers[name] = value;
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->request->cancel && t->request->cancel->load() ? 1 : 0;
}

}  // namespace

std::string HttpResponse::header(const std::string& lowerCaseName) const {
    const auto it = headers.find(lowerCaseName);
    return it == headers.end() ? std::string() : it->second;
}

HttpResponse HttpSend(const HttpRequest& request) {
    GlobalInit();
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = HttpError::Transport;
        response.errorText = "cannot start a transfer";
        return response;
    }
    Transfer transfer{&request, &response};
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads must not get SIGALRM
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    // curl calls OnProgress only while progress reporting is on, so cancelling depends on this
    // option.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    // Refuses early when the server announces a size over the limit; OnBody catches bodies whose
    // length is not known beforehand.
    if (request.maxBodyBytes != 0)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // curl keeps this pointer instead of copying the body, so the request must stay unchanged
        // until the transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode code = curl_easy_perform(c);
    // Any HTTP status counts as completed: a 404 returns with error None and status 404.
    if (code == CURLE_OK) {
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
        return response;
    }
    response.body.clear();
    response.errorText = curl_easy_strerror(code);
    // tooLarge is tested first because a stop from OnBody arrives as a curl write error, which
    // would otherwise be classed as Transport.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        response.error = HttpError::TooLarge;
    else if (code == CURLE_OPERATION_TIMEDOUT)
        response.error = HttpError::Timeout;
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        response.error = HttpError::Cancelled;
    else
        response.error = HttpError::Transport;
    return response;
}

// "120" gives 120; a date 30 seconds after `now` gives 30, and a past date gives 0, so it cannot
// be mistaken for the -1 of an unreadable value. The nine-digit limit keeps stoll from
// overflowing.
long long RetryAfterSeconds(const std::string& value, long long now) {
    if (value.empty()) return -1;
    if (std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); })) {
        if (value.size() > 9) return 999999999;  // absurdly long: treat as "a very long time"
        return std::stoll(value);
    }
    const time_t date = curl_getdate(value.c_str(), nullptr);
    if (date == -1) return -1;
    return std::max<long long>(0, static_cast<long long>(date) - now);
}

}  // namespace services
