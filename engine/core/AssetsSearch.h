#pragma once
// Where a program finds its read-only assets, worked out from where the program itself lies,
// never from the folder it was started in:
//   1. the folder named by `override` (the REALMS_ASSETS environment variable), when set;
//   2. an installed tree: `installedRelative` taken from the executable's folder
//      (<prefix>/bin/realms reads <prefix>/share/realms);
//   3. a build tree: `buildTreeAssets`, the source tree's assets folder the program was built
//      from, when the program still lies inside that build tree's folder `buildTree`.
// Kept apart from Application so that each layout can be tried on a scratch folder.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AssetsSearch {
    std::string override;
    std::filesystem::path executable;
    std::string installedRelative;
    std::filesystem::path buildTree;
    std::filesystem::path buildTreeAssets;
};

struct AssetsFound {
    std::string folder;                 // empty when no candidate exists
    std::vector<std::string> searched;  // every candidate tried, in order, for the error line
};

AssetsFound FindAssets(const AssetsSearch& search);

}  // namespace engine
