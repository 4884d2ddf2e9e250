#include "balance/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

std::filesystem::path AssetsFolder() {
    if (const char* env = std::getenv("REALMS_ASSETS"); env != nullptr && *env != '\0') return fs::path(env);
    std::error_code ec;
    if (fs::is_directory("assets", ec)) return fs::absolute("assets", ec);
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / ".." / ".." / "assets";
        if (fs::is_directory(beside, ec)) return fs::weakly_canonical(beside, ec);
    }
    return fs::path("assets");
}
