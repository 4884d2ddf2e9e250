#include "services/common/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace services {

namespace fs = std::filesystem;

namespace {
bool EnsureParent(const fs::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return !ec;
}
}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || (maxBytes != 0 && size > maxBytes)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::string text = std::move(out).str();
    if (maxBytes != 0 && text.size() > maxBytes) return std::nullopt;  // grew while reading
    return text;
}

bool WriteFileAtomic(const std::string& path, const std::string& contents, std::string* error) {
    const fs::path target(path);
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path;
        return false;
    };
    if (!EnsureParent(target)) return fail("cannot create the folder of");
    const fs::path temp = target.string() + ".tmp" + std::to_string(::getpid());
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) return fail("cannot write");
        const bool written = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
        const bool flushed = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
        const bool closed = std::fclose(f) == 0;
        if (!written || !flushed || !closed) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return fail("cannot write");
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return fail("cannot replace");
    }
    return true;
}

bool AppendLine(const std::string& path, const std::string& line) {
    if (!EnsureParent(fs::path(path))) return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    return static_cast<bool>(out);
}

std::string JoinPath(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

}  // namespace services
