#include "ui/SettingController.h"

#include <cmath>
#include <cstring>

#include "engine/core/StaticReset.h"
#include "persistence/PersistantSave.h"

SettingController* SettingController::controller = nullptr;

#define REALMS_SETTING_EVENT(member, key, type, shipped, control, name, label, event, args) \
    engine::Event<REALMS_SETTING_ARGS args> SettingController::event;
REALMS_SETTINGS(REALMS_SETTING_EVENT)
#undef REALMS_SETTING_EVENT

static const engine::StaticReset resetStatics("SettingController", [] {
    SettingController::controller = nullptr;
#define REALMS_SETTING_CLEAR(member, key, type, shipped, control, name, label, event, args) \
    SettingController::event.Clear();
    REALMS_SETTINGS(REALMS_SETTING_CLEAR)
#undef REALMS_SETTING_CLEAR
});

SettingsSO SettingsSO::Shipped() {
    SettingsSO settings;
#define REALMS_SETTING_SHIPPED(member, key, type, shipped, ...) settings.member = shipped;
    REALMS_SETTINGS(REALMS_SETTING_SHIPPED)
#undef REALMS_SETTING_SHIPPED
    return settings;
}

SettingsSO& SettingsSO::Shared() {
    static SettingsSO settings = Shipped();
    return settings;
}
static const engine::StaticReset resetSettings("SettingsSO", [] { SettingsSO::Shared() = SettingsSO::Shipped(); });

namespace {
// An event raises with the new value, or with nothing when it carries none.
template <class T>
void Raise(const engine::Event<>& event, T) {
    event.Invoke();
}
template <class A, class T>
void Raise(const engine::Event<A>& event, T value) {
    event.Invoke(value);
}

// A number from a screen's control to the setting's own type: a switch is on above a half, a
// whole number is rounded.
template <class T>
T FromNumber(double v) {
    if constexpr (std::is_same_v<T, bool>) return v > 0.5;
    else if constexpr (std::is_integral_v<T>) return static_cast<T>(std::lround(v));
    else return static_cast<T>(v);
}
}  // namespace

#define REALMS_SETTING_SETTER(member, key, type, shipped, control, name, label, event, args) \
    void SettingController::member(type value) {                                           \
        settingSO->member = value;                                                          \
        Raise(event, value);                                                                \
    }
REALMS_SETTINGS(REALMS_SETTING_SETTER)
#undef REALMS_SETTING_SETTER

const std::array<SettingRow, kSettingCount> kSettingRows = {{
#define REALMS_SETTING_ROW(member, key, type, shipped, control, name, label, event, args)            \
    {key, SettingControl::control, name, label,                                                      \
     [](const SettingsSO& s) { return static_cast<double>(s.member); },                              \
     [](SettingController& c, double v) { c.member(FromNumber<type>(v)); }},
    REALMS_SETTINGS(REALMS_SETTING_ROW)
#undef REALMS_SETTING_ROW
}};

const SettingRow* FindSetting(const char* key) {
    for (const SettingRow& row : kSettingRows)
        if (std::strcmp(row.key, key) == 0) return &row;
    return nullptr;
}

void ChangeSetting(const SettingRow& row, double value, bool save) {
    if (!SettingController::controller) return;
    row.set(*SettingController::controller, value);
    if (save) Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant();
}

void SettingController::Awake() { controller = this; }

void SettingController::OnDestroy() {
    if (controller == this) controller = nullptr;
}
