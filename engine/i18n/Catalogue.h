#pragma once
// The message catalogue of the player's language: the translations that Tr, TrN and TrCtx
// answer. With English in use (the default, and after a reset) every lookup answers the English
// source text, with English plural forms (one for 1, the other form otherwise).
//
// A language is a folder assets/i18n/<code>/ of GNU gettext .po files (one per area of the
// game: core.po, menu.po, ...); every .po in it is read and merged. The game reads the .po text
// itself rather than compiled .mo files: there is no build step between a translator and the
// game (a translator drops a file into the folder and starts the game), the files in the
// package are the ones under review, and gettext's own tools (msgfmt --check, msgmerge) still
// check and update them. The core.po header names the language in its own words
// ("X-Language-Name: Русский") for the settings screen, and its decimal separator
// ("X-Decimal-Separator: ,") for the numbers of Format.h.
//
// What shows:
//   - an entry flagged fuzzy, or with an empty msgstr, is untranslated: the English shows;
//   - a damaged file or entry logs a warning and its texts show in English, never worse;
//   - a plural form comes from the header's Plural-Forms; a language without a readable one, or
//     a form its rule cannot pick, shows the English form.
// The pseudo-language "qps" (Pseudo.h) is built in and needs no folder.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/i18n/PluralRule.h"

namespace engine::i18n {

struct Language {
    std::string code = "en";
    std::string name = "English";  // in the language itself
    PluralRule plural;             // English's unless the header says otherwise
    // What stands between the whole part of a number and its fraction ("2.5" in English,
    // "2,5" in Russian): core.po's header field X-Decimal-Separator, else the point.
    std::string decimalSeparator = ".";
    bool pseudo = false;
    // By context and msgid ("context\x04msgid", as gettext keys them): the forms.
    std::unordered_map<std::string, std::vector<std::string>> messages;
};

// A language the settings can offer: its folder's name and its own name.
struct LanguageChoice {
    std::string code;
    std::string name;
};

class Catalogue {
public:
    // The translation of `text` (in `context`, "" for none), or `text` itself.
    static std::string Lookup(std::string_view context, std::string_view text);
    // The form for `n` of a text with a singular and a plural.
    static std::string LookupPlural(std::string_view context, std::string_view singular, std::string_view plural,
                                    long long n);

    // The language in use: its code ("en", "ru", "qps").
    static const std::string& code();
    // The decimal separator of the language in use.
    static const std::string& decimalSeparator();
    // Puts a language in use. Each call starts a new generation of shown texts (Remake.h).
    static void Use(Language language);
    static void UseEnglish();

    // Reads every .po of `folder` (named `code`), in the order of their names; a file or an
    // entry that cannot be read is logged as a warning and left out.
    static Language Load(const std::filesystem::path& folder, const std::string& code);
    // The same from texts in hand: (file name, text) pairs.
    static Language Read(const std::string& code, const std::vector<std::pair<std::string, std::string>>& files,
                         std::vector<std::string>* warnings = nullptr);
    // The pseudo-language.
    static Language Pseudo();

    // The languages under `i18nFolder` (a folder with at least one .po file), English first and
    // the rest by code; each named by its core.po's X-Language-Name, else by its code.
    static std::vector<LanguageChoice> Available(const std::filesystem::path& i18nFolder);
    // Where the game's languages lie: the assets' i18n folder.
    static std::filesystem::path Folder();
};

// The language of a locale: "ru_RU.UTF-8" is tried as "ru_RU", then "ru"; "C", "POSIX" and an
// empty locale are English. Browser tags ("pt-BR") read the same.
std::vector<std::string> LanguagesOfLocale(std::string_view locale);

// The code to use: the player's setting when it names English, the pseudo-language or one of
// `available`; with the setting empty, the first of the locale's languages that is English or
// available; English otherwise.
std::string ChooseLanguage(std::string_view setting, std::string_view locale, const std::vector<LanguageChoice>& available);

}  // namespace engine::i18n
