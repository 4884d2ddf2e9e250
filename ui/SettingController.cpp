/*
 * Builds the settings' code from one table, REALMS_SETTINGS, expanded in turn for the events,
 * their reset, the shipped values, the setters and the rows. A change runs from ChangeSetting
 * through the row's function to the controller's setter, which writes the asset and raises the
 * event; the save follows if asked for. Rows hide a setting's type behind a number pair and a text
 * pair, so callers can handle them alike.
 */
#include "ui/SettingController.h"

#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/StaticReset.h"
#include "persistence/PersistantSave.h"
#include "ui/LanguageSetting.h"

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

// Passes true, so that on the first load a pinned language goes over the one just read.
void SettingsSO::OnLoadedFromSave() { SettleLanguage(true); }

SettingsSO& SettingsSO::Shared() {
    static SettingsSO settings = Shipped();
    return settings;
}
// Assigned in place: the object stays the same, so pointers to it, such as the one DisplaySettings
// holds, remain valid.
static const engine::StaticReset resetSettings("SettingsSO", [] { SettingsSO::Shared() = SettingsSO::Shipped(); });

namespace {
// An event raises with the new value, or with nothing when it carries none.
template <class T>
void Raise(const engine::Event<>& event, T) {
    event.Invoke();
}
// A is deduced apart from T, so an event may carry another type than the setting if the value
// converts to it.
template <class A, class T>
void Raise(const engine::Event<A>& event, T value) {
    event.Invoke(value);
}

// A number from a screen's control to the setting's own type: a switch is on above a half, a
// whole number is rounded.
template <class T>
T FromNumber(double v) {
    // bool is tested first because it is an integral type too: rounded, 0.5 would become 1 and
    // switch on, while here it stays off. For a whole number, 99.6 becomes 100.
    if constexpr (std::is_same_v<T, bool>) return v > 0.5;
    else if constexpr (std::is_integral_v<T>) return static_cast<T>(std::lround(v));
    else return static_cast<T>(v);
}

// The accessors of a row: a number setting has the numeric pair, a text setting the text pair.
template <auto Member>
double GetNumber(const SettingsSO& s) {
    using T = std::decay_t<decltype(s.*Member)>;
    if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(s.*Member);
    else return 0;
}
template <auto Member>
std::string GetText(const SettingsSO& s) {
    using T = std::decay_t<decltype(s.*Member)>;
    if constexpr (std::is_same_v<T, std::string>) return s.*Member;
    else return {};
}
template <class T, class Set>
constexpr auto NumberSetter(Set) -> void (*)(SettingController&, double) {
    // The setter is made anew from its type instead of captured, because a lambda without captures
    // can become the plain function pointer a row holds. A text setting gets null here, which
    // ChangeSetting tests.
    if constexpr (std::is_arithmetic_v<T>) return [](SettingController& c, double v) { Set{}(c, FromNumber<T>(v)); };
    else return nullptr;
}
template <class T, class Set>
constexpr auto TextSetter(Set) -> void (*)(SettingController&, const std::string&) {
    if constexpr (std::is_same_v<T, std::string>) return [](SettingController& c, const std::string& v) { Set{}(c, v); };
    else return nullptr;
}
}  // namespace

// The asset is written before the event is raised, so a listener that reads it finds the new
// value. Setting the same value again raises the event too.
#define REALMS_SETTING_SETTER(member, key, type, shipped, control, name, label, event, args) \
    void SettingController::member(type value) {                                           \
        settingSO->member = value;                                                          \
        Raise(event, value);                                                                \
    }
REALMS_SETTINGS(REALMS_SETTING_SETTER)
#undef REALMS_SETTING_SETTER

const std::array<SettingRow, kSettingCount> kSettingRows = {{
#define REALMS_SETTING_ROW(member, key, type, shipped, control, name, label, event, args)            \
    {key, SettingControl::control, name, label, &GetNumber<&SettingsSO::member>,                     \
     NumberSetter<type>([](SettingController& c, const auto& v) { c.member(v); }),                   \
     &GetText<&SettingsSO::member>, TextSetter<type>([](SettingController& c, const auto& v) { c.member(v); })},
    REALMS_SETTINGS(REALMS_SETTING_ROW)
#undef REALMS_SETTING_ROW
}};

const SettingRow* FindSetting(const char* key) {
    for (const SettingRow& row : kSettingRows)
        if (std::strcmp(row.key, key) == 0) return &row;
    return nullptr;
}

// A text row has no numeric setter and is passed over, as is a change without a live controller;
// neither case saves.
void ChangeSetting(const SettingRow& row, double value, bool save) {
    if (!SettingController::controller || !row.set) return;
    row.set(*SettingController::controller, value);
    if (save) Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant();
}

void ChangeSetting(const SettingRow& row, const std::string& value, bool save) {
    if (!SettingController::controller || !row.setText) return;
    row.setText(*SettingController::controller, value);
    if (save) Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant();
}

void SettingController::Awake() { controller = this; }

void SettingController::OnDestroy() {
    // A controller that woke later may have taken the place, and its pointer must outlast this
    // one.
    if (controller == this) controller = nullptr;
}
