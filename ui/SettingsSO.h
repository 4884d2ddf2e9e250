#pragma once
// The player's settings: music, sound effects, and whether the year result shows every year.
// A process-wide data asset; the save files supply the player's values.

#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct SettingsSO : engine::json::JsonDataAsset<SettingsSO> {
    static constexpr const char* assetName = "SettingsSO";
    SettingsSO() : JsonDataAsset(assetName) {}

    bool music = false;
    bool effect = false;
    bool showYearRezult = false;

    static SettingsSO& Shared();
};
REALMS_KEYED_FIELDS(SettingsSO, (music, "music"), (effect, "effect"), (showYearRezult, "showYearRezult"));
