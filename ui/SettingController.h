#pragma once
// The one way the settings change: each property writes the settings asset and raises its
// event (both from the rows of ui/SettingsTable.h). The settings screen and the pause panel
// change a setting with Change, which also saves the player's files.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "ui/SettingsSO.h"

#define REALMS_SETTING_ARGS(...) __VA_ARGS__

class SettingController : public engine::Component {
public:
    static SettingController* controller;

    SettingsSO* settingSO = &SettingsSO::Shared();

#define REALMS_SETTING_EVENT(member, key, type, shipped, control, name, label, event, args) \
    static engine::Event<REALMS_SETTING_ARGS args> event;
    REALMS_SETTINGS(REALMS_SETTING_EVENT)
#undef REALMS_SETTING_EVENT

#define REALMS_SETTING_PROPERTY(member, key, type, ...)  \
    type member() const { return settingSO->member; } \
    void member(type value);
    REALMS_SETTINGS(REALMS_SETTING_PROPERTY)
#undef REALMS_SETTING_PROPERTY

    void Awake() override;
    void OnDestroy() override;
};

// One row of the settings table as the screens see it: what control shows it, its label, and
// its value as a number (a switch is 0 or 1) or, for a text setting, as text (the other pair
// of accessors is null).
enum class SettingControl { Switch, Volume, TextSize, Language };
struct SettingRow {
    const char* key;
    SettingControl control;
    const char* name;   // the control's object is named after it ("Switch_Music")
    const char* label;  // the English text; the screens show it through the catalogue
    double (*get)(const SettingsSO&);
    void (*set)(SettingController&, double);
    std::string (*getText)(const SettingsSO&);
    void (*setText)(SettingController&, const std::string&);
};

#define REALMS_SETTING_COUNT(...) +1
inline constexpr int kSettingCount = 0 REALMS_SETTINGS(REALMS_SETTING_COUNT);
#undef REALMS_SETTING_COUNT
extern const std::array<SettingRow, kSettingCount> kSettingRows;

// The row of a stored key, or null.
const SettingRow* FindSetting(const char* key);

// Changes one setting the way a player's tap does: through the controller's property (which
// raises its event), then saves the player's files (unless `save` is false: a slider being
// dragged saves once, when it is let go). Without a controller nothing changes.
void ChangeSetting(const SettingRow& row, double value, bool save = true);
// The same for a text setting.
void ChangeSetting(const SettingRow& row, const std::string& value, bool save = true);
