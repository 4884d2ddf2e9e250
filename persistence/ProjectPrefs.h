#pragma once
// The project preferences the build uses: the first asset offered whose name contains
// "InBuild" in any letter case.

#include "persistence/ProjectPrefsSO.h"

namespace Quarn::Utils::ProjPrefs {

class ProjectPrefs {
public:
    static ProjectPrefsSO* InBuild() { return inBuild; }
    static void InBuild(ProjectPrefsSO* value) { inBuild = value; }

    // Takes the asset as InBuild when none is set yet and its name matches; later ones are ignored.
    static void TryAdd(ProjectPrefsSO* projectPrefsSO);

private:
    static inline ProjectPrefsSO* inBuild = nullptr;
};

}  // namespace Quarn::Utils::ProjPrefs
