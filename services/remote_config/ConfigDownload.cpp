/*
 * Turns one configuration address into one FetchOutcome. DownloadConfig picks the route: file
 * addresses and the empty address become a worker job, and the rest goes out as an HTTP request.
 * Both routes meet in FromDocument, which checks the text's limits before parsing it, so files and
 * answers obey the same rules. Failures travel as outcomes with a reason and a message, and `done`
 * receives them the same way as a success.
 */
#include "services/remote_config/ConfigDownload.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/json/JsonError.h"
#include "engine/json/Tree.h"
#include "services/common/Files.h"
#include "services/common/Http.h"
#include "services/common/Worker.h"

namespace services {

namespace {

FetchOutcome Failed(FetchFailureReason reason, std::string message) {
    FetchOutcome out;
    out.reason = reason;
    out.message = std::move(message);
    return out;
}

FetchOutcome FromDocument(const std::string& body, const std::string& where) {
    if (const auto broken = engine::json::BreaksLimits(body, {kMaxConfigBytes}))
        return Failed(FetchFailureReason::Invalid, where + " is refused: " + *broken);
    auto values = ParseConfigDocument(body);
    if (!values) return Failed(FetchFailureReason::Invalid, where + " is not a JSON object of texts");
    FetchOutcome out;
    out.success = true;
    out.values = std::move(*values);
    return out;
}

FetchOutcome FromFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return Failed(FetchFailureReason::Error, "cannot read " + path);
    // Checked before reading so that an oversized file ends as Invalid, while one that cannot be
    // read ends as Error. A file of exactly 4194304 bytes still passes.
    if (size > kMaxConfigBytes) return Failed(FetchFailureReason::Invalid, path + " is larger than 4 MiB");
    auto text = ReadWholeFile(path, kMaxConfigBytes);
    if (!text) return Failed(FetchFailureReason::Error, "cannot read " + path);
    return FromDocument(*text, path);
}

FetchOutcome FromResponse(const HttpResponse& response) {
    // Asked first, so an oversized answer is Invalid whatever completed() says of it.
    if (response.error == HttpError::TooLarge) return Failed(FetchFailureReason::Invalid, "the answer is larger than 4 MiB");
    if (!response.completed()) return Failed(FetchFailureReason::Error, response.errorText);
    // Must precede the general status check, which would report a plain Error without
    // throttledUntil. With a wait of 120, throttledUntil is two minutes from now; a negative wait
    // means no usable header and becomes 60.
    if (response.status == 429) {
        long long wait = RetryAfterSeconds(response.header("retry-after"), static_cast<long long>(std::time(nullptr)));
        if (wait < 0) wait = kDefaultRetryAfter.count();
        FetchOutcome out = Failed(FetchFailureReason::Throttled, "HTTP 429, retry after " + std::to_string(wait) + " s");
        out.throttledUntil = WallClock::now() + std::chrono::seconds(wait);
        return out;
    }
    // Only 200 to 299 carry a document; a 304, for example, is an Error.
    if (response.status < 200 || response.status >= 300)
        return Failed(FetchFailureReason::Error, "HTTP " + std::to_string(response.status));
    return FromDocument(response.body, "the answer");
}

}  // namespace

std::optional<std::map<std::string, std::string>> ParseConfigDocument(const std::string& text) {
    engine::json::Json tree;
    try {
        tree = engine::json::Parse(text);
    } catch (const std::exception&) {  // JsonError, or a parser fault of any other kind
        return std::nullopt;
    }
    if (!tree.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : tree.items()) {
        // One value of another type refuses the whole document: {"a":"1","b":2} gives nothing, not
        // just "a". An empty object passes and gives an empty map.
        if (!value.is_string()) return std::nullopt;
        values[key] = value.get<std::string>();
    }
    return values;
}

std::optional<std::string> FileUrlPath(const std::string& url) {
    constexpr std::string_view kScheme = "file://";
    if (url.rfind(kScheme, 0) != 0) return std::nullopt;
    std::string_view rest = std::string_view(url).substr(kScheme.size());
    if (rest.rfind("localhost/", 0) == 0) rest.remove_prefix(std::string_view("localhost").size());
    if (rest.empty() || rest.front() != '/') return std::nullopt;  // another machine's file
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // Both digits must exist and be hexadecimal, which also keeps stoi from throwing. In
        // "/a%20b" the digits "20" give 32, a space, and `i` then skips them.
        if (i + 2 >= rest.size() || !std::isxdigit(static_cast<unsigned char>(rest[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(rest[i + 2])))
            return std::nullopt;
        path += static_cast<char>(std::stoi(std::string(rest.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return path;
}

void DownloadConfig(Worker& worker, const std::string& url, std::chrono::milliseconds timeout,
                    std::function<void(FetchOutcome)> done) {
    // Matches "file:" alone, so a malformed address such as "file:/a" ends as a bad file address
    // instead of going out over HTTP.
    if (url.empty() || url.rfind("file:", 0) == 0) {
        worker.Post([url, done = std::move(done)] {
            if (url.empty()) return done(Failed(FetchFailureReason::Error, "no configuration address is set"));
            const auto path = FileUrlPath(url);
            if (!path) return done(Failed(FetchFailureReason::Error, "bad file address " + url));
            done(FromFile(*path));
        });
        return;
    }
    HttpRequest request;
    request.url = url;
    request.timeout = timeout;
    request.maxBodyBytes = kMaxConfigBytes;
    request.headers = {"Accept: application/json"};
    HttpSendFrom(worker, std::move(request), [done = std::move(done)](HttpResponse response) { done(FromResponse(response)); });
}

}  // namespace services
