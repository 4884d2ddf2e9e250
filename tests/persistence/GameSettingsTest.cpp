/*
 * Checks how the settings are put together from two files of the same name: the shipped one in the
 * assets folder and an optional one in the data folder that overrides it member by member.
 * Problems are logged as errors, and those that would put the saves at risk also fill the unusable
 * text, which stops the start. The tests write both files under the fixture's root, load them and
 * compare the values with the logged errors.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "persistence/GameSettings.h"

namespace {

class GameSettingsTest : public test::PersistenceTest {
protected:
    test::fs::path Assets() {
        const test::fs::path dir = root / "assets";
        test::fs::create_directories(dir);
        return dir;
    }
};

TEST_F(GameSettingsTest, TheShippedFileHoldsAUsableKeyAndAShippedRemoteConfig) {
    const GameSettings settings = GameSettings::Load(GameSettings::AssetsFolder(), root);
    EXPECT_EQ(settings.encryptKey.size(), 16u);
    EXPECT_NE(settings.hashSalt, 0);
    EXPECT_FALSE(settings.debugPin.empty());
    EXPECT_TRUE(settings.receiptPublicKey.empty()) << "the sandbox store's key file serves";
    EXPECT_EQ(settings.adsGameId, "realms-house-ads");
    ASSERT_EQ(settings.remoteConfigUrl.rfind("file:///", 0), 0u) << settings.remoteConfigUrl;
    EXPECT_EQ(test::ReadAll(settings.remoteConfigUrl.substr(7)), "{}\n");
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(GameSettingsTest, TheDataFolderOverridesMemberByMember) {
    test::WriteAll(Assets() / "settings.json",
                   R"({"encryptKey":"wqxe7093PLMK2461","hashSalt":5,"debugPin":"1111","analyticsUploadUrl":"http://a"})");
    test::WriteAll(root / "settings.json", R"({"hashSalt":-9,"analyticsUploadUrl":"","remoteConfigUrl":"file://rc.json"})");
    const GameSettings settings = GameSettings::Load(Assets(), root);
    EXPECT_EQ(settings.encryptKey, "wqxe7093PLMK2461");
    EXPECT_EQ(settings.hashSalt, -9);
    EXPECT_EQ(settings.debugPin, "1111");
    // An empty text in the override is a value like any other and replaces the shipped address; a
    // member left out, such as debugPin, keeps it.
    EXPECT_EQ(settings.analyticsUploadUrl, "");
    // A relative file address is resolved against the data folder.
    EXPECT_EQ(settings.remoteConfigUrl, "file://" + (root / "rc.json").string());
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(GameSettingsTest, AMalformedOverrideStopsTheStartAndABadKeyIsReportedWithoutShowingIt) {
    test::WriteAll(Assets() / "settings.json", R"({"encryptKey":"secret-too-short","hashSalt":5})");
    test::WriteAll(root / "settings.json", R"({"hashSalt":)");
    const GameSettings settings = GameSettings::Load(Assets(), root);
    EXPECT_EQ(settings.hashSalt, 5);
    EXPECT_NE(settings.unusable.find((root / "settings.json").string()), std::string::npos)
        << "it may hold the key the saves were written with";
    const auto errors = Lines(engine::LogType::Error, "[Settings]");
    // The shipped key is 16 bytes long whatever its wording says, so the cut-off override is the
    // one error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((root / "settings.json").string()), std::string::npos);

    test::WriteAll(Assets() / "settings.json", R"({"encryptKey":"short"})");
    log.clear();
    // A data folder that does not exist is no error; the one reported here is about the key.
    const GameSettings shortKey = GameSettings::Load(Assets(), root / "none");
    ASSERT_EQ(Lines(engine::LogType::Error).size(), 1u);
    // The message gives the key's length, 5, and must not contain the key itself.
    EXPECT_EQ(Lines(engine::LogType::Error)[0].find("short"), std::string::npos);
    EXPECT_EQ(shortKey.unusable, "encryptKey must be 16, 24 or 32 bytes long, not 5");
}

// The data folder's file is read member by member: a bad member is named and keeps the shipped
// value, the others still apply. A bad key or salt would have the saves refused, so it stops
// the start instead.
TEST_F(GameSettingsTest, EachMemberIsReadOnItsOwnAndABadKeyOrSaltStopsTheStart) {
    struct Case {
        const char* name;
        const char* override;
        const char* named;  // the member the one error names
        bool stops;
    };
    // 4294967296 is 2 to the power of 32 and would wrap to 0 in a 32-bit salt, so the range has to
    // be checked before the value is stored. Each row also carries a good adsGameId to show that
    // reading goes on past the bad member.
    const Case cases[] = {
        {"pin as a number", R"({"debugPin":1234,"adsGameId":"mine"})", "debugPin", false},
        {"address as a list", R"({"remoteConfigUrl":[1],"adsGameId":"mine"})", "remoteConfigUrl", false},
        {"salt as text", R"({"hashSalt":"five","adsGameId":"mine"})", "hashSalt", true},
        {"salt past 32 bits", R"({"hashSalt":4294967296,"adsGameId":"mine"})", "hashSalt", true},
        {"key as a number", R"({"encryptKey":16,"adsGameId":"mine"})", "encryptKey", true},
        {"five-byte key", R"({"encryptKey":"abcde","adsGameId":"mine"})", "encryptKey", true},
    };
    test::WriteAll(Assets() / "settings.json", R"({"encryptKey":"wqxe7093PLMK2461","hashSalt":5,"debugPin":"1111"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        test::WriteAll(root / "settings.json", c.override);
        const GameSettings settings = GameSettings::Load(Assets(), root);
        EXPECT_EQ(settings.adsGameId, "mine") << "the good members apply";
        // The five-byte key has the right type and fails on its length instead, so this row makes
        // no claim about which key the settings end up with.
        if (std::string(c.name) != "five-byte key") {
            EXPECT_EQ(settings.debugPin, "1111");
            EXPECT_EQ(settings.hashSalt, 5);
            EXPECT_EQ(settings.encryptKey, "wqxe7093PLMK2461");
        }
        const auto errors = Lines(engine::LogType::Error, "[Settings]");
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        // The unusable text is filled exactly in the rows marked as stopping the start, those with
        // a bad key or salt.
        EXPECT_EQ(settings.unusable.empty(), !c.stops) << settings.unusable;
    }
}

}  // namespace
