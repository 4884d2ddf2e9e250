/*
 * Chooses the asset that serves as the build's preferences and empties the dictionaries of an
 * asset. A loaded asset gets to TryAdd through TryAssign, and the first match stays until the
 * InBuild setter replaces it or clears it with null.
 */
#include "persistence/ProjectPrefs.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/StaticReset.h"

namespace Quarn::Utils::ProjPrefs {

namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter keeps bytes above 0x7F from reaching std::tolower as negative
    // values, which would be undefined.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

static const engine::StaticReset resetStatics("ProjectPrefs", [] { ProjectPrefs::InBuild(nullptr); });

void ProjectPrefs::TryAdd(ProjectPrefsSO* projectPrefsSO) {
    if (inBuild != nullptr || projectPrefsSO == nullptr) return;
    if (Lower(projectPrefsSO->name()).find("inbuild") != std::string::npos) inBuild = projectPrefsSO;
}

void ProjectPrefsSO::ResetData() {
    strings = SerizDictOfString();
    ints = SerizDictOfInt();
    floats = SerizDictOfFloat();
    bools = SerizDictOfBool();
}

void ProjectPrefsSO::TryAssign() { ProjectPrefs::TryAdd(this); }

}  // namespace Quarn::Utils::ProjPrefs
