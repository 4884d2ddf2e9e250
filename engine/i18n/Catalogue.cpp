/*
 * Turns a folder of .po files into a Language, keeps one Language in use and answers text lookups
 * from it. Load reads the files in name order and passes their texts to Read, which merges them;
 * nothing changes for lookups until Use installs the result. A lookup tries the pseudo language,
 * then the stored translation, and falls back to the English text it was given. Available,
 * LanguagesOfLocale and ChooseLanguage work beforehand, deciding which code to load. The Language
 * in use is a single static without a lock, so lookups must not overlap with Use on another
 * thread.
 */
#include "engine/i18n/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/PoFile.h"
#include "engine/i18n/Pseudo.h"
#include "engine/i18n/Remake.h"

namespace engine::i18n {

namespace {

// code() and decimalSeparator() return references into this object, so what they refer to changes
// with the next Use.
Language& InUse() {
    static Language language;
    return language;
}

const StaticReset resetLanguage("Catalogue", [] { InUse() = Language{}; });

// The \x04 between the parts keeps context "ab" with id "c" apart from "a" with "bc". It is added
// for an empty context too, so storing and finding must both build their keys here.
std::string Key(std::string_view context, std::string_view id) {
    std::string key;
    key.reserve(context.size() + id.size() + 1);
    key.append(context);
    key += '\x04';
    key.append(id);
    return key;
}

// The pointer refers into the Language in use and is valid only until Use replaces it. With no
// messages, as in English, the search ends before a key is built.
const std::vector<std::string>* Find(std::string_view context, std::string_view id) {
    const Language& language = InUse();
    if (language.messages.empty()) return nullptr;
    const auto it = language.messages.find(Key(context, id));
    return it == language.messages.end() ? nullptr : &it->second;
}

// A .po file of at most a few megabytes, whole; empty with `ok` false when it cannot be read.
std::string ReadText(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ok = static_cast<bool>(in) || in.eof();
    return text.str();
}

// Directory order is unspecified, so the paths are sorted: in Read the order decides which plural
// rule is kept and which duplicate message wins. A folder that cannot be opened gives an empty
// list.
std::vector<std::filesystem::path> PoFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".po" && item.is_regular_file(error)) files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string Catalogue::Lookup(std::string_view context, std::string_view text) {
    // Comes before the search because the pseudo language carries no messages; its text is made
    // from the English on the spot.
    if (InUse().pseudo) return PseudoText(text);
    if (const auto* forms = Find(context, text)) return (*forms)[0];
    return std::string(text);
}

// Messages are stored under the singular alone, so changing the singular in the code loses the
// translation. English uses the singular for exactly 1; 0 and -1 take the plural.
std::string Catalogue::LookupPlural(std::string_view context, std::string_view singular, std::string_view plural, long long n) {
    const Language& language = InUse();
    const std::string_view english = n == 1 ? singular : plural;
    if (language.pseudo) return PseudoText(english);
    if (const auto* forms = Find(context, singular)) {
        // The language's own rule picks the form: if it gives form 0 for 21, the first form is
        // returned although English would use the plural. An index outside the stored forms falls
        // back to English.
        const int form = language.plural.FormFor(n);
        if (form >= 0 && static_cast<size_t>(form) < forms->size()) return (*forms)[static_cast<size_t>(form)];
    }
    return std::string(english);
}

const std::string& Catalogue::code() { return InUse().code; }

const std::string& Catalogue::decimalSeparator() { return InUse().decimalSeparator; }

void Catalogue::Use(Language language) {
    InUse() = std::move(language);
    // Called after the swap, so anything that looks up texts in response already gets the new
    // language.
    detail::NewGeneration();
}

void Catalogue::UseEnglish() { Use(Language{}); }

// Works on texts in memory and takes the language's name and decimal separator only from the one
// named "core.po". Order matters: the first valid plural rule stays, while a later file's message
// replaces an earlier one with the same context and id.
Language Catalogue::Read(const std::string& code, const std::vector<std::pair<std::string, std::string>>& files,
                         std::vector<std::string>* warnings) {
    Language language;
    language.code = code;
    language.name = code;
    std::vector<std::string> why;
    bool haveRule = false;
    for (const auto& [name, text] : files) {
        PoFile file = ParsePo(text, name);
        why.insert(why.end(), file.warnings.begin(), file.warnings.end());
        if (const std::string own = HeaderField(file.header, "X-Language-Name"); !own.empty() && name == "core.po")
            language.name = own;
        if (name == "core.po") {
            // One or a few characters (",", a thin space): anything longer is a slip of the pen.
            const std::string separator = HeaderField(file.header, "X-Decimal-Separator");
            // The length is in bytes, not characters: a thin space takes 3 in UTF-8 and passes. A
            // digit is refused because it would read as part of the number.
            if (!separator.empty() && separator.size() <= 4 && separator.find_first_of("0123456789") == std::string::npos)
                language.decimalSeparator = separator;
            else if (!separator.empty())
                why.push_back(name + ": X-Decimal-Separator \"" + separator + "\" is not a separator; the point is kept");
        }
        if (const std::string forms = HeaderField(file.header, "Plural-Forms"); !forms.empty()) {
            std::string problem;
            if (auto rule = PluralRule::Parse(forms, problem)) {
                // Rules are compared by their number of forms only, so two different rules with
                // equal counts raise no warning.
                if (!haveRule) language.plural = *rule;
                else if (rule->count() != language.plural.count())
                    why.push_back(name + ": Plural-Forms differs from the language's other files; the first is kept");
                haveRule = true;
            } else {
                why.push_back(name + ": " + problem + "; its plural texts show in English");
            }
        }
        for (PoEntry& entry : file.entries) {
            // Fuzzy or untranslated: the English shows.
            if (entry.fuzzy) continue;
            // One empty form drops the whole entry, so a half-translated plural shows English for
            // every number rather than for some.
            if (std::any_of(entry.forms.begin(), entry.forms.end(), [](const std::string& f) { return f.empty(); })) continue;
            // The header was handled above, so this file's own rule can already apply. If the rule
            // has 3 forms, an entry with 2 would have nothing for the third, so it is left out.
            if (entry.hasPlural && static_cast<int>(entry.forms.size()) != language.plural.count()) {
                why.push_back(name + ":" + std::to_string(entry.line) + ": " + std::to_string(entry.forms.size()) +
                              " plural forms where the language has " + std::to_string(language.plural.count()) +
                              "; the entry is left out");
                continue;
            }
            language.messages.insert_or_assign(Key(entry.context, entry.id), std::move(entry.forms));
        }
    }
    if (language.name == code && code == "en") language.name = "English";
    // Replaces whatever the caller's list held rather than adding to it.
    if (warnings) *warnings = why;
    return language;
}

Language Catalogue::Load(const std::filesystem::path& folder, const std::string& code) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& file : PoFiles(folder)) {
        bool ok = false;
        std::string text = ReadText(file, ok);
        if (!ok) {
            Debug::LogWarning("[i18n] Cannot read " + file.string() + "; its texts show in English");
            continue;
        }
        // Only the bare file name is passed on, since Read compares it with "core.po". The folder
        // is put back when the warnings are logged.
        files.emplace_back(file.filename().string(), std::move(text));
    }
    std::vector<std::string> warnings;
    Language language = Read(code, files, &warnings);
    for (const std::string& w : warnings) Debug::LogWarning("[i18n] " + (folder / w).string());
    return language;
}

Language Catalogue::Pseudo() {
    Language language;
    language.code = kPseudoCode;
    language.name = "Pseudo";
    language.pseudo = true;
    return language;
}

// A subfolder counts as a language once it holds at least one .po file directly inside, and its
// name is the code. If the i18n folder cannot be opened, the result is English alone.
std::vector<LanguageChoice> Catalogue::Available(const std::filesystem::path& i18nFolder) {
    std::vector<LanguageChoice> found;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(i18nFolder, error)) {
        if (!item.is_directory(error)) continue;
        const std::vector<std::filesystem::path> files = PoFiles(item.path());
        if (files.empty()) continue;
        LanguageChoice choice{item.path().filename().string(), item.path().filename().string()};
        // English is added by hand below, so a folder named "en" would list it twice. The pseudo
        // language is kept off the list, although ChooseLanguage accepts its code.
        if (choice.code == "en" || choice.code == kPseudoCode) continue;
        bool ok = false;
        const std::string core = ReadText(item.path() / "core.po", ok);
        // Without a readable core.po the language is still offered, with its code as its name.
        if (ok) {
            const PoFile file = ParsePo(core, "core.po");
            if (const std::string own = HeaderField(file.header, "X-Language-Name"); !own.empty()) choice.name = own;
        }
        found.push_back(std::move(choice));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    // Inserted after the sort so that English stays first: "ru" and "de" come out as en, de, ru.
    found.insert(found.begin(), LanguageChoice{"en", "English"});
    return found;
}

std::filesystem::path Catalogue::Folder() { return std::filesystem::path(Application::assetsPath()) / "i18n"; }

// Gives the codes to try, most specific first, in the spelling that language folders are matched
// against: "pt-br" becomes "pt_BR" then "pt", and "de" stays a single entry. The result is never
// empty, as an unset, "C" or "POSIX" locale gives "en".
std::vector<std::string> LanguagesOfLocale(std::string_view locale) {
    // "ru_RU.UTF-8@euro": the part before the code set and modifier.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {"en"};
    std::string tag(locale);
    std::replace(tag.begin(), tag.end(), '-', '_');
    // Splits at the first separator only, so everything after it counts as the region:
    // "zh-Hant-TW" gives "zh_HANT_TW" and then "zh".
    const size_t bar = tag.find('_');
    std::string language = tag.substr(0, bar);
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (bar == std::string::npos) return {language};
    std::string region = tag.substr(bar + 1);
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return {language + "_" + region, language};
}

std::string ChooseLanguage(std::string_view setting, std::string_view locale, const std::vector<LanguageChoice>& available) {
    auto offered = [&](std::string_view code) {
        if (code == "en" || code == kPseudoCode) return true;
        return std::any_of(available.begin(), available.end(), [&](const LanguageChoice& c) { return c.code == code; });
    };
    // An explicit setting overrides the locale even when it is not on offer: the answer is then
    // English, not the system's language.
    if (!setting.empty()) return offered(setting) ? std::string(setting) : "en";
    // With "ru_RU.UTF-8" and only "ru" available, "ru_RU" is passed over and "ru" is chosen.
    for (const std::string& code : LanguagesOfLocale(locale))
        if (offered(code)) return code;
    return "en";
}

}  // namespace engine::i18n
