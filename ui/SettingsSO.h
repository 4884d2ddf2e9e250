#pragma once
// The player's settings (the rows of ui/SettingsTable.h): music and sound effects with their
// volumes, whether the year result shows every year, the text size, the language and fullscreen. A
// process-wide data asset; a new asset holds zeros and false, the shipped values and then the
// save files supply the player's. A save written before a setting existed leaves that setting
// at its shipped value.

#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"
#include "ui/SettingsTable.h"

struct SettingsSO : engine::json::JsonDataAsset<SettingsSO> {
    static constexpr const char* assetName = "SettingsSO";
    SettingsSO() : JsonDataAsset(assetName) {}

#define REALMS_SETTING_MEMBER(member, key, type, shipped, ...) type member{};
    REALMS_SETTINGS(REALMS_SETTING_MEMBER)
#undef REALMS_SETTING_MEMBER

    // The language the save brought (or --lang's) goes into the catalogue.
    void OnLoadedFromSave() override;

    static SettingsSO& Shared();
    // The settings as the game ships them (the table's shipped values).
    static SettingsSO Shipped();
};

// The stored keys, in the table's order.
template <typename RealmsVisitor>
constexpr void RealmsForEachField(const SettingsSO*, RealmsVisitor&& visit) {
#define REALMS_SETTING_FIELD(member, key, ...) visit("" key, &SettingsSO::member);
    REALMS_SETTINGS(REALMS_SETTING_FIELD)
#undef REALMS_SETTING_FIELD
}
