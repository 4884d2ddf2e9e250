#pragma once
// Where a program finds its read-only assets, worked out from where the program itself lies,
// never from the folder it was started in:
//   1. the folder named by `override` (the REALMS_ASSETS environment variable), when set;
//   2. an installed tree: `installedRelative` taken from the executable's folder
//      (<prefix>/bin/realms reads <prefix>/share/realms);
//   3. a build tree: the source tree's assets folder that the build tree's marker file names.
//      The build writes the marker (`buildTreeMarker`, a file name) at the top of its build
//      folder; the folders above the program are searched for it. An installed program has
//      none, so it carries no path of the machine it was built on.
// Kept apart from Application so that each layout can be tried on a scratch folder.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AssetsSearch {
    std::string override;
    std::filesystem::path executable;
    std::string installedRelative;
    std::string buildTreeMarker;
};

struct AssetsFound {
    std::string folder;                 // empty when no candidate exists
    std::vector<std::string> searched;  // every candidate tried, in order, for the error line
};

AssetsFound FindAssets(const AssetsSearch& search);

// The source tree's assets folder named by the marker of the build tree that holds
// `executable`, or empty for a program outside any build tree.
std::filesystem::path BuildTreeAssets(const std::filesystem::path& executable, const std::string& marker);

}  // namespace engine
