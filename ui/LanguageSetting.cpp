/*
 * Turns the language setting into the catalogue in use and tells the open screens. ApplyLanguage
 * resolves the setting, switches the catalogue, relabels and then raises the event; SettleLanguage
 * runs it on the shared settings, after putting the pinned code over them where that is due.
 */
#include "ui/LanguageSetting.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/platform/Locale.h"
#include "engine/i18n/Pseudo.h"
#include "engine/ui/Relabel.h"
#include "ui/SettingsSO.h"

engine::Event<> LanguageSetting::E_LanguageApplied;

namespace {

const engine::StaticReset resetEvents("LanguageSetting", [] { LanguageSetting::E_LanguageApplied.Clear(); });

std::optional<std::string>& Pinned() {
    static std::optional<std::string> pinned;
    return pinned;
}
// The front end's choice, kept by a relaunch like the data folder.
const engine::StaticReset resetPin("LanguagePin", [] { Pinned().reset(); }, engine::StaticReset::Stage::Platform);

bool pinLoaded = false;  // the pin has been put over the settings the save files brought
const engine::StaticReset resetPinLoaded("LanguagePinLoaded", [] { pinLoaded = false; });

}  // namespace

std::vector<engine::i18n::LanguageChoice> LanguageChoices() {
    return engine::i18n::Catalogue::Available(engine::i18n::Catalogue::Folder());
}

bool LanguageOffered(const std::string& code) {
    // These two are accepted without reading the list of shipped languages.
    if (code == "en" || code == engine::i18n::kPseudoCode) return true;
    for (const auto& choice : LanguageChoices())
        if (choice.code == code) return true;
    return false;
}

void ApplyLanguage(const std::string& setting) {
    using engine::i18n::Catalogue;
    const std::string code = engine::i18n::ChooseLanguage(setting, engine::platform::SystemLocale(), LanguageChoices());
    // Compares the resolved code, not the setting: "" on a system that resolves to the language
    // already in use ends here, with no reload or event.
    if (code == Catalogue::code()) return;
    if (!setting.empty() && code != setting)
        engine::Debug::LogWarning("[Language] No language '" + setting + "' in the game; English shows");
    if (code == "en") Catalogue::UseEnglish();
    else if (code == engine::i18n::kPseudoCode) Catalogue::Use(Catalogue::Pseudo());
    else Catalogue::Use(Catalogue::Load(Catalogue::Folder() / code, code));
    // The new catalogue must be in place before the labels are redone, and the event comes last so
    // that its listeners make their texts from it.
    engine::ui::RelabelOpenScreens();
    LanguageSetting::E_LanguageApplied.Invoke();
}

void PinLanguage(std::string code) {
    if (code.empty()) Pinned().reset();
    else Pinned() = std::move(code);
}

void SettleLanguage(bool afterLoad) {
    SettingsSO& settings = SettingsSO::Shared();
    // SettleLanguage(false) writes the pin and leaves pinLoaded alone, the first
    // SettleLanguage(true) writes it again and sets the flag, and later loads keep the language
    // they bring.
    if (Pinned() && !(afterLoad && pinLoaded)) {
        settings.language = *Pinned();
        if (afterLoad) pinLoaded = true;
    }
    ApplyLanguage(settings.language);
}
