#pragma once
// The player's language: the "language" setting ("" follows the system: LC_ALL, LC_MESSAGES or
// LANG on the desktop, the browser's language on the web) put into the message catalogue, and
// the open screens relabelled when it changes, so a switch shows at once without a restart.
//
// `--lang CODE` pins a language for the run: it is written into the setting at the launch and
// again after the save files first load (which would otherwise bring the saved choice back);
// later changes in the settings screen win as usual.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/i18n/Catalogue.h"

struct LanguageSetting {
    // Raised once another language is in the catalogue and the open screens are relabelled: a
    // screen that keeps texts it made earlier (a list built from data, a sentence it caches)
    // makes them again here.
    static engine::Event<> E_LanguageApplied;
};

// English and every language the game ships, for the settings screen.
std::vector<engine::i18n::LanguageChoice> LanguageChoices();

// Whether `code` names a language the game can show ("en", "qps", or a shipped one).
bool LanguageOffered(const std::string& code);

// Puts the language a setting names into the catalogue (a no-op when it is already in use) and
// relabels the open screens.
void ApplyLanguage(const std::string& setting);

// --lang: remembered for the process; an empty code takes the pin away.
void PinLanguage(std::string code);
// Writes the pinned language into the settings (at the launch, and after the first load of the
// save files of a launch) and applies the settings' language.
void SettleLanguage(bool afterLoad);
