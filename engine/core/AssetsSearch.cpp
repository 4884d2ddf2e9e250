#include "engine/core/AssetsSearch.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// `inner` lies inside `outer` (both made absolute and normal first).
bool Inside(const fs::path& inner, const fs::path& outer) {
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec);
    const fs::path b = fs::weakly_canonical(outer, ec);
    if (b.empty()) return false;
    auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return end == b.end();
}

}  // namespace

AssetsFound FindAssets(const AssetsSearch& search) {
    AssetsFound found;
    std::error_code ec;
    auto tryFolder = [&](const fs::path& candidate) {
        found.searched.push_back(candidate.string());
        if (!fs::is_directory(candidate, ec)) return false;
        found.folder = fs::weakly_canonical(candidate, ec).string();
        return true;
    };
    // An explicit override is taken as given, even when it does not exist: the caller asked for
    // that folder, and falling back silently would hide the mistake.
    if (!search.override.empty()) {
        found.searched.push_back(search.override);
        found.folder = search.override;
        return found;
    }
    if (!search.executable.empty()) {
        const fs::path exeFolder = search.executable.parent_path();
        if (!search.installedRelative.empty() && tryFolder(exeFolder / search.installedRelative)) return found;
        if (!search.buildTreeAssets.empty() && Inside(exeFolder, search.buildTree) &&
            tryFolder(search.buildTreeAssets))
            return found;
    }
    return found;
}

}  // namespace engine
