/*
 * Checks the key-value preferences: typed dictionaries that keep their entries as JSON text, the
 * rule that picks the shared in-build asset, and a round trip through the save files. The text is
 * what gets stored, and a dictionary that has only the text rebuilds its entries from it. The
 * registered asset is held in a static pointer, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "Support.h"
#include "persistence/ProjectPrefs.h"

namespace {

using namespace Quarn::Utils::ProjPrefs;
using Quarn::Utils::PersistantSave::PersistantSave;
using Quarn::Utils::PersistantSave::PersistantSaveInstance;

class ProjectPrefsTest : public test::PersistenceTest {
protected:
    // The registered assets are locals of the tests and are gone by now, so the static pointer
    // must not outlive them.
    void TearDown() override {
        ProjectPrefs::InBuild(nullptr);
        test::PersistenceTest::TearDown();
    }
};

TEST_F(ProjectPrefsTest, ADictionaryStoresItsEntriesAsJsonHelperText) {
    SerizDictOfInt ints;
    EXPECT_EQ(ints.json, "[\n\t]");
    EXPECT_FALSE(ints.HasKey(""));
    EXPECT_EQ(ints.Get("missing"), 0);
    EXPECT_FALSE(ints.HasKey("missing"));  // Get does not add

    ints.Set("a", 5);
    // The stored numbers are matched by shape and not by value. The spelling of the member names
    // is part of the stored text.
    EXPECT_TRUE(std::regex_match(ints.json, std::regex("\\[\n\t\\{\"Key\":\"a\",\"Value\":\\{\"valueEcrypted\":-?\\d+,\"key\":-?\\d+\\}\\}\n\\]")))
        << ints.json;
    EXPECT_EQ(ints.Get("a"), 5);
    ints.Set("b", -1);
    ints.Set("a", 6);
    EXPECT_LT(ints.json.find("\"a\""), ints.json.find("\"b\""));  // insertion order kept

    // A copy that only has the text rebuilds its working dictionary from it.
    SerizDictOfInt reread;
    reread.json = ints.json;
    EXPECT_EQ(reread.Get("a"), 6);
    EXPECT_EQ(reread.Get("b"), -1);

    SerizDictOfString strings;
    // Each Cyrillic letter takes two bytes in UTF-8, so this covers text beyond ASCII.
    strings.Set("name", "Кварн");
    EXPECT_TRUE(std::regex_search(strings.json, std::regex("\"Value\":\\{\"valueEcrypted\":\"[A-Za-z0-9+/=]+\",\"key\":\"[A-Za-z0-9]{16}\"\\}")))
        << strings.json;
    SerizDictOfFloat floats;
    floats.Set("volume", 0.75f);
    SerizDictOfBool bools;
    bools.Set("on", true);
    EXPECT_EQ(strings.Get("name"), "Кварн");
    EXPECT_EQ(floats.Get("volume"), 0.75f);
    EXPECT_TRUE(bools.Get("on"));
}

TEST_F(ProjectPrefsTest, OnlyAnAssetNamedInBuildRegistersAndTheFirstOneWins) {
    // The match ignores case and may sit anywhere in the name. The third name contains it too, but
    // the place is already taken.
    ProjectPrefsSO plain("ProjectPrefs"), first("prefs_inBUILD"), second("InBuildToo");
    plain.TryAssign();
    EXPECT_EQ(ProjectPrefs::InBuild(), nullptr);
    first.TryAssign();
    second.TryAssign();
    EXPECT_EQ(ProjectPrefs::InBuild(), &first);
}

TEST_F(ProjectPrefsTest, PrefsSurviveTheSaveFilesAndRegisterWhenLoaded) {
    ProjectPrefsSO prefs("ProjectPrefsInBuild");
    prefs.Ints().Set("launches", 3);
    prefs.Strings().Set("greeting", "hi");
    PersistantSave::Init(1, "wqxe7093PLMK2461", "PersistantSave", {&prefs});
    PersistantSaveInstance::useLoad = true;
    PersistantSave::SaveAndWait();

    prefs.ResetData();
    EXPECT_EQ(prefs.Ints().Get("launches"), 0);
    // The dictionary's text is nested as a string in the asset's JSON, so its line break and tab
    // appear escaped.
    EXPECT_NE(prefs.ToJson().find(R"("ints":{"json":"[\n\t]"})"), std::string::npos) << prefs.ToJson();
    test::LoadAndWait();
    EXPECT_EQ(prefs.Ints().Get("launches"), 3);
    EXPECT_EQ(prefs.Strings().Get("greeting"), "hi");
    EXPECT_EQ(ProjectPrefs::InBuild(), &prefs);
}

}  // namespace
