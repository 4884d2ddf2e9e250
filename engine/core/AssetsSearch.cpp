/*
 * Works out the assets folder from the program's own path, trying an override, an installed layout
 * and a build tree in turn. FindAssets stops at the first hit and records each folder it tried, so
 * a failure can be reported with the full list.
 */
#include "engine/core/AssetsSearch.h"

#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path BuildTreeAssets(const fs::path& executable, const std::string& marker) {
    if (executable.empty() || marker.empty()) return {};
    std::error_code ec;
    // For /a/build/bin/realms this looks in /a/build/bin, /a/build, /a and /. The root is its own
    // parent, so without the check at the bottom the climb would not end.
    for (fs::path folder = fs::weakly_canonical(executable, ec).parent_path();; folder = folder.parent_path()) {
        std::ifstream in(folder / marker);
        std::string line;
        // A marker with an empty first line is passed over and the climb goes on.
        if (in && std::getline(in, line) && !line.empty()) return line;
        if (folder == folder.root_path() || folder.empty()) return {};
    }
}

AssetsFound FindAssets(const AssetsSearch& search) {
    AssetsFound found;
    std::error_code ec;
    auto tryFolder = [&](const fs::path& candidate) {
        found.searched.push_back(candidate.string());
        // The error_code form turns an unreadable path into "not found" instead of an exception.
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
        if (const fs::path source = BuildTreeAssets(search.executable, search.buildTreeMarker);
            !source.empty() && tryFolder(source))
            return found;
    }
    return found;
}

}  // namespace engine
