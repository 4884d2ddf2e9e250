// Loading a language folder, as gettext's own tools read the same files; choosing a language from
// the setting and the locale; and remaking shown texts after a switch.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/core/StaticReset.h"
#include "engine/core/platform/Locale.h"
#include "engine/i18n/Catalogue.h"
#include "engine/i18n/PoFile.h"
#include "engine/i18n/Remake.h"
#include "engine/i18n/Tr.h"

namespace {

using namespace engine::i18n;
namespace fs = std::filesystem;

// Puts language folders through Catalogue::Load, Read and Use and checks what Tr, TrCtx, TrN and
// Remake then show. The catalogue in use is shared by the whole process, so a case switches it
// with Use and the fixture's TearDown resets it through StaticReset. Other cases cover the steps
// before that: listing the folders on offer, reading the system's locale and choosing a code from
// the two. The fixtures are found from the source folder, so the tests do not depend on the
// working directory.
const fs::path kFixtures = fs::path(REALMS_SOURCE_DIR) / "tests/engine/i18n/fixtures";

class CatalogueTest : public ::testing::Test {
protected:
    // Without the reset, the language of one case would still be in use in the next, and texts
    // expected in English would fail.
    void TearDown() override { engine::StaticReset::All(); }
};

// Opened as binary so that the parser gets the bytes exactly as they lie on disk.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives what std::system gives: 0 when the command succeeds, something else when it fails. The
// output is thrown away, so the status is all a caller learns.
int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

TEST_F(CatalogueTest, ALanguageIsEveryPoFileOfItsFolderWithoutTheEntriesThatMustNotShow) {
    Catalogue::Use(Catalogue::Load(kFixtures / "xx", "xx"));
    EXPECT_EQ(Catalogue::code(), "xx");
    EXPECT_EQ(Tr("Play"), "Играть") << "from menu.po";
    EXPECT_EQ(Tr("Language"), "Язык") << "from core.po";
    // The same msgid has two entries here: the context "chest" picks one and the plain Tr below
    // picks the other.
    EXPECT_EQ(TrCtx("chest", "Open"), "Открыть сундук");
    EXPECT_EQ(Tr("Open"), "Открыть");
    EXPECT_EQ(Tr("Shop"), "Shop") << "fuzzy: English";
    EXPECT_EQ(Tr("Quit"), "Quit") << "empty msgstr: English";
    EXPECT_EQ(Tr("Year {year}/{limit}", {{"year", 2}, {"limit", 9}}), "Год 2 из 9") << "continued lines";
    EXPECT_EQ(Tr("Say \"hi\"\n"), "Скажите «A» \"привет\"\n") << "escapes";
    // 21 takes the singular form by the Russian rule, although it is a plural in English.
    EXPECT_EQ(TrN("{n} boost", "{n} boosts", 21), "21 усиление");
    EXPECT_EQ(TrN("{n} chest", "{n} chests", 5), "5 chests") << "two forms where the language has three: English";
    EXPECT_EQ(Tr("Not in the catalogue"), "Not in the catalogue");

    std::vector<std::string> warnings;
    // The result is not put in use; this call only gathers the warnings of menu.po, where one
    // entry is damaged.
    Catalogue::Read("xx", {{"menu.po", ReadAll(kFixtures / "xx/menu.po")}}, &warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("menu.po:"), std::string::npos) << warnings[0];

    // A missing folder, or a file that is no .po at all, is English and never a crash.
    Catalogue::Use(Catalogue::Load(kFixtures / "none", "none"));
    EXPECT_EQ(Tr("Play"), "Play");
    // The literal is split after \x7f because a hex escape runs on through hex digits and would
    // swallow the E of "ELF".
    Catalogue::Use(Catalogue::Read("zz", {{"core.po", "\x7f" "ELF\x02\x01\x01 not text at all \"\n\xff"}}, &warnings));
    EXPECT_EQ(Tr("Play"), "Play");
    EXPECT_FALSE(warnings.empty());
    engine::StaticReset::All();
    EXPECT_EQ(Catalogue::code(), "en") << "a reset puts English back";
}

// Debian's msgfmt is the judge of the syntax: it accepts the fixture this reader takes whole, and
// what it compiles (read back with msgunfmt) is what this reader finds in the text.
TEST_F(CatalogueTest, GettextsOwnToolsReadTheFilesAlike) {
    if (Shell("command -v msgfmt") != 0) GTEST_SKIP() << "gettext is not installed (scripts/setup.sh installs it)";
    const fs::path po = kFixtures / "xx/core.po";
    EXPECT_EQ(Shell("msgfmt --check -o /dev/null '" + po.string() + "'"), 0);
    EXPECT_NE(Shell("msgfmt --check -o /dev/null '" + (kFixtures / "xx/menu.po").string() + "'"), 0)
        << "the damaged entry that the loader drops is an error to gettext too";
    const fs::path mo = fs::temp_directory_path() / ("realms-i18n-" + std::to_string(::getpid()) + ".mo");
    // replace_extension changes the path it is called on, so it works on a copy and mo keeps its
    // name.
    const fs::path back = fs::path(mo).replace_extension(".po");
    // Joined with && so that a failure of either tool makes the whole status nonzero.
    ASSERT_EQ(Shell("msgfmt -o '" + mo.string() + "' '" + po.string() + "' && msgunfmt -o '" + back.string() + "' '" +
                  mo.string() + "'"),
              0);
    // Reduces a file to the entries that would be shown. msgfmt leaves fuzzy and untranslated
    // entries out of its output, so they must be left out on our side too before the two can be
    // equal. The key joins context and id with \x04, the separator gettext itself uses, and the
    // map makes the order of entries irrelevant.
    auto translated = [](const PoFile& file) {
        std::map<std::string, std::vector<std::string>> out;
        for (const PoEntry& e : file.entries) {
            bool empty = false;
            for (const auto& f : e.forms) empty = empty || f.empty();
            if (!e.fuzzy && !empty) out[e.context + "\x04" + e.id] = e.forms;
        }
        return out;
    };
    const PoFile ours = ParsePo(ReadAll(po), "core.po");
    const PoFile theirs = ParsePo(ReadAll(back), "back.po");
    // Both files are read by now, so they are removed before the checks.
    fs::remove(mo);
    fs::remove(back);
    EXPECT_TRUE(ours.warnings.empty());
    EXPECT_TRUE(theirs.warnings.empty());
    EXPECT_EQ(translated(ours), translated(theirs));
    EXPECT_EQ(HeaderField(ours.header, "Plural-Forms"), HeaderField(theirs.header, "Plural-Forms"));
}

TEST_F(CatalogueTest, TheSettingsOfferEnglishAndEveryFolderByItsOwnName) {
    const auto choices = Catalogue::Available(kFixtures);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].code, "en");
    EXPECT_EQ(choices[0].name, "English");
    EXPECT_EQ(choices[1].code, "xx");
    EXPECT_EQ(choices[1].name, "Тестовый");
    // A folder that does not exist still leaves one choice.
    EXPECT_EQ(Catalogue::Available(kFixtures / "none").size(), 1u);
}

TEST_F(CatalogueTest, TheSettingWinsAndAnEmptyOneFollowsTheLocale) {
    const std::vector<LanguageChoice> shipped = {{"en", "English"}, {"ru", "Русский"}, {"pt_BR", "Português"}};
    struct Case {
        const char* setting;
        const char* locale;
        const char* code;
    };
    // Case and the choice between - and _ do not matter: "pt-br" finds pt_BR. Charset and modifier
    // are dropped and a region falls back to its language: "RU_ru@euro" gives ru. A set language
    // that is not shipped gives English and not the locale, as "xx" with ru_RU.UTF-8 shows, while
    // "qps" is accepted without being in the list.
    const Case cases[] = {
        {"", "ru_RU.UTF-8", "ru"}, {"", "ru", "ru"},         {"", "ru-RU", "ru"},        {"", "C", "en"},
        {"", "POSIX", "en"},       {"", "C.UTF-8", "en"},    {"", "", "en"},             {"", "de_DE.UTF-8", "en"},
        {"", "pt-br", "pt_BR"},    {"", "en_GB.UTF-8", "en"}, {"", "RU_ru@euro", "ru"},  {"en", "ru_RU.UTF-8", "en"},
        {"ru", "C", "ru"},         {"qps", "", "qps"},       {"xx", "ru_RU.UTF-8", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.setting, c.locale, shipped), c.code) << "'" << c.setting << "' '" << c.locale << "'";
}

// The desktop's locale: LC_ALL over LC_MESSAGES over LANG, an empty variable as unset.
TEST_F(CatalogueTest, TheSystemsLocaleIsTheFirstOfLcAllLcMessagesAndLang) {
    struct Saved {
        const char* name;
        // Empty when the variable was not set at all, which differs from set to "" and has to be
        // restored differently.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The value is copied at once, since the later setenv and unsetenv calls may invalidate
        // the pointer.
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    // Sets all three variables together, with a null pointer meaning unset, so that nothing is
    // left over from the step before.
    auto set = [](const char* all, const char* messages, const char* lang) {
        for (auto [name, value] : {std::pair{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}})
            value ? setenv(name, value, 1) : unsetenv(name);
    };
    set("ru_RU.UTF-8", "de_DE", "fr_FR");
    EXPECT_EQ(engine::platform::SystemLocale(), "ru_RU.UTF-8");
    set("", "de_DE", "fr_FR");
    EXPECT_EQ(engine::platform::SystemLocale(), "de_DE");
    set(nullptr, nullptr, "fr_FR.UTF-8");
    EXPECT_EQ(engine::platform::SystemLocale(), "fr_FR.UTF-8");
    set(nullptr, nullptr, nullptr);
    EXPECT_EQ(engine::platform::SystemLocale(), "");
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches this line and the
    // environment is restored.
    for (const Saved& s : saved) s.value ? setenv(s.name, s.value->c_str(), 1) : unsetenv(s.name);
}

// After a switch the texts already shown are made again in the new language, with their
// arguments and counts; texts the catalogue did not make are not found.
TEST_F(CatalogueTest, ShownTextsAreRemadeInTheNewLanguage) {
    // These four are made while English is in use. Remake is given just the finished text, so the
    // id, context, count and arguments must have been remembered when the text was made.
    const std::string play = Tr("Play");
    const std::string chest = TrCtx("chest", "Open");
    const std::string boosts = TrN("{n} boost", "{n} boosts", 22);
    const std::string year = Tr("Year {year}/{limit}", {{"year", 2}, {"limit", 9}});
    Catalogue::Use(Catalogue::Load(kFixtures / "xx", "xx"));
    EXPECT_EQ(Remake(play), "Играть");
    EXPECT_EQ(Remake(chest), "Открыть сундук");
    // The count 22 was remembered as a number: it picks the second Russian form, where English had
    // its plural.
    EXPECT_EQ(Remake(boosts), "22 усиления");
    EXPECT_EQ(Remake(year), "Год 2 из 9");
    EXPECT_FALSE(Remake("Nordmark")) << "a name stays";
    // And back again, from the remade texts.
    Catalogue::UseEnglish();
    // The text given here came out of Remake, so remade texts have to be remembered as well.
    EXPECT_EQ(Remake("Играть"), "Play");
    EXPECT_EQ(Remake("22 усиления"), "22 boosts");
    // The memory holds a bounded number of texts: a running timer does not grow it for ever.
    for (int i = 0; i < 100000; ++i) Tr("Unlocks in {time}", {{"time", i}});
}

}  // namespace
