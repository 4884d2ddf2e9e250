#pragma once
// A data asset of named project settings: four dictionaries of protected values. Persistable
// through the save files; after a load it offers itself to ProjectPrefs as the build's prefs.
// JSON: {"strings":{"json":...},"ints":{"json":...},"floats":{"json":...},"bools":{"json":...}}.

#include <string>

#include "engine/json/JsonDataAsset.h"
#include "persistence/SerizDicts.h"

namespace Quarn::Utils::ProjPrefs {

class ProjectPrefsSO : public engine::json::JsonDataAsset<ProjectPrefsSO> {
public:
    explicit ProjectPrefsSO(std::string name = "ProjectPrefsSO") : JsonDataAsset(std::move(name)) {}

    SerizDictOfString& Strings() { return strings; }
    SerizDictOfInt& Ints() { return ints; }
    SerizDictOfFloat& Floats() { return floats; }
    SerizDictOfBool& Bools() { return bools; }

    // Replaces all four dictionaries by empty ones.
    void ResetData();
    // ProjectPrefs::TryAdd(this).
    void TryAssign();
    void OnLoadedFromSave() override { TryAssign(); }

private:
    SerizDictOfString strings;
    SerizDictOfInt ints;
    SerizDictOfFloat floats;
    SerizDictOfBool bools;

    REALMS_KEYED_FRIEND_FIELDS(ProjectPrefsSO, (strings, "strings"), (ints, "ints"), (floats, "floats"),
                               (bools, "bools"));
};

}  // namespace Quarn::Utils::ProjPrefs
