/*
 * Picks a per-user folder for logs, makes room in it by deleting the oldest ones, then opens a new
 * file and passes the stream to Debug. Failures are logged as warnings and give an empty path.
 */
#include "engine/core/LogFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kPrefix = "realms-";
constexpr const char* kSuffix = ".log";

bool IsLog(const fs::path& p) {
    const std::string name = p.filename().string();
    // The length test keeps the subtraction from wrapping on short names; 4 is the length of
    // kSuffix.
    return name.rfind(kPrefix, 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, kSuffix) == 0;
}
}  // namespace

fs::path LogFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state) return fs::path(state) / "realms";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/state/realms";
    return {};
}

fs::path OpenLogFile(const fs::path& folder, int keep) {
    std::error_code ec;
    if (folder.empty() || (fs::create_directories(folder, ec), ec)) {
        Debug::LogWarning("[Log] Cannot make the log folder " + folder.string() + (ec ? ": " + ec.message() : ""));
        return {};
    }
    // Names sort by their start time: realms-YYYYMMDD-HHMMSS-pid.log.
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The process id separates runs that start within the same second.
    const fs::path file = folder / (std::string(kPrefix) + stamp + "-" + std::to_string(::getpid()) + kSuffix);

    std::vector<fs::path> old;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && IsLog(entry.path())) old.push_back(entry.path());
    std::sort(old.begin(), old.end());
    // One place is left for the file about to open. With keep 3 and five old logs, kept is 2, so
    // indexes 0 to 2 are removed. Adding kept to i, rather than subtracting it from the size,
    // avoids wrapping when there are fewer logs than that.
    const size_t kept = static_cast<size_t>(std::max(keep - 1, 0));
    for (size_t i = 0; i + kept < old.size(); ++i) fs::remove(old[i], ec);

    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) {
        Debug::LogWarning("[Log] Cannot write " + file.string());
        return {};
    }
    Debug::SetLogFile(out);
    return file;
}

}  // namespace engine
