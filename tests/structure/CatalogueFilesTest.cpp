// The shipped catalogue: the templates are what scripts/update_catalogue.sh makes from the code
// and the balance data now, every .po passes gettext's own check, and a language that calls
// itself complete (X-Complete: yes in its core.po) translates every text of every template.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/i18n/PoFile.h"

namespace {

namespace fs = std::filesystem;
using engine::i18n::HeaderField;
using engine::i18n::ParsePo;

// Both paths are built at namespace scope and kI18n joins onto kSource, so this definition has to
// stay first: within one source file such constants are initialised in the order they are written.
const fs::path kSource = REALMS_SOURCE_DIR;
const fs::path kI18n = kSource / "assets/i18n";

// The areas whose texts are still being brought into the catalogue: a complete language may
// lack their files until then. Each area leaves this list with its language files.
const std::set<std::string> kAreasStillBeingTranslated = {"menu", "mission", "between"};

// A file that cannot be opened reads as empty text, with no error, so a caller that must tell
// missing from empty checks for the file itself. Binary mode hands the bytes over unchanged.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Hands back the raw status of std::system, which on POSIX is a wait status and not the exit code:
// a command that exits with 1 gives 256 on Linux. Callers therefore compare it with 0 and nothing
// else.
int Shell(const std::string& command) { return std::system(command.c_str()); }

bool HaveGettext() { return Shell("command -v xgettext >/dev/null && command -v msgfmt >/dev/null") == 0; }

TEST(CatalogueFilesTest, TheTemplatesAreWhatTheScriptMakesNow) {
    ASSERT_TRUE(HaveGettext()) << "gettext is missing: scripts/setup.sh installs it";
    // The quotes keep a source path with spaces in one piece, and && stops the script from running
    // in the wrong folder when cd fails.
    EXPECT_EQ(Shell("cd '" + kSource.string() + "' && bash scripts/update_catalogue.sh --check"), 0)
        << "run scripts/update_catalogue.sh and commit what it changes";
}

TEST(CatalogueFilesTest, EveryPoPassesGettextsCheckAndReadsWithoutWarnings) {
    ASSERT_TRUE(HaveGettext()) << "gettext is missing: scripts/setup.sh installs it";
    int files = 0;
    for (const auto& folder : fs::directory_iterator(kI18n)) {
        if (!folder.is_directory() || folder.path().filename() == "templates") continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".po") continue;
            ++files;
            // The compiled catalogue is thrown away; the exit status is all that counts here.
            EXPECT_EQ(Shell("msgfmt --check -o /dev/null '" + file.path().string() + "'"), 0) << file.path();
            const auto po = ParsePo(ReadAll(file.path()), file.path().filename().string());
            // The message is evaluated only when the expectation fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(po.warnings.empty()) << po.warnings.front();
            for (const auto& entry : po.entries) EXPECT_FALSE(entry.fuzzy) << file.path() << ": " << entry.id;
        }
    }
    // Without this count, a catalogue with no .po file would pass with nothing checked.
    EXPECT_GT(files, 0);
}

TEST(CatalogueFilesTest, ACompleteLanguageTranslatesEveryTextOfTheTemplates) {
    int complete = 0;
    for (const auto& folder : fs::directory_iterator(kI18n)) {
        if (!folder.is_directory() || folder.path().filename() == "templates") continue;
        const fs::path core = folder.path() / "core.po";
        if (!fs::exists(core) || HeaderField(ParsePo(ReadAll(core), "core.po").header, "X-Complete") != "yes") continue;
        ++complete;
        // One set for the whole language: a text of menu.pot counts as translated whichever .po of
        // the folder holds it.
        std::set<std::string> translated;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".po") continue;
            for (const auto& entry : ParsePo(ReadAll(file.path()), "").entries) {
                bool empty = false;
                // A single empty plural form leaves the whole entry untranslated: {"day", ""} does
                // not count.
                for (const auto& form : entry.forms) empty = empty || form.empty();
                // The \x04 byte keeps context and id apart, so context "ab" with id "c" and
                // context "a" with id "bc" stay two keys. The lookup below must build its key the
                // same way.
                if (!entry.fuzzy && !empty) translated.insert(entry.context + "\x04" + entry.id);
            }
        }
        for (const auto& pot : fs::directory_iterator(kI18n / "templates")) {
            const std::string area = pot.path().stem().string();
            // The list excuses only a missing file. As soon as the language has a menu.po, every
            // text of menu.pot is required of it, even while "menu" is still listed.
            if (!fs::exists(folder.path() / (area + ".po")) && kAreasStillBeingTranslated.count(area)) continue;
            for (const auto& entry : ParsePo(ReadAll(pot.path()), "").entries)
                EXPECT_TRUE(translated.count(entry.context + "\x04" + entry.id))
                    << folder.path().filename().string() << " lacks \"" << entry.id << "\""
                    << (entry.hasContext ? " (" + entry.context + ")" : "") << " of " << area << ".pot";
        }
    }
    // If no language called itself complete, the loop would skip them all and prove nothing.
    EXPECT_GE(complete, 1) << "Russian is complete";
}

}  // namespace
