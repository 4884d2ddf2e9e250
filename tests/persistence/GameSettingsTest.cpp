/*
 * Checks how settings are put together from a file in the assets folder and an optional one in the
 * data folder. Load reads the assets first and lets the data folder replace single members, then
 * problems are reported through the log while the call still returns settings. The first test
 * reads the assets that ship with the game; the others write their own pair of files.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "persistence/GameSettings.h"

namespace {

class GameSettingsTest : public test::PersistenceTest {
protected:
    // Kept below root, which plays the data folder, so the two settings.json files do not collide.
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
    // rfind from position 0 is a prefix test. It is an assertion because the next line cuts the
    // text at a fixed place.
    ASSERT_EQ(settings.remoteConfigUrl.rfind("file:///", 0), 0u) << settings.remoteConfigUrl;
    EXPECT_EQ(test::ReadAll(settings.remoteConfigUrl.substr(7)), "{}\n");
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(GameSettingsTest, TheDataFolderOverridesMemberByMember) {
    test::WriteAll(Assets() / "settings.json",
                   R"({"encryptKey":"wqxe7093PLMK2461","hashSalt":5,"debugPin":"1111","analyticsUploadUrl":"http://a"})");
    // A member that is present wins even when it is empty, as the upload address shows; debugPin
    // is absent here and keeps 1111.
    test::WriteAll(root / "settings.json", R"({"hashSalt":-9,"analyticsUploadUrl":"","remoteConfigUrl":"file://rc.json"})");
    const GameSettings settings = GameSettings::Load(Assets(), root);
    EXPECT_EQ(settings.encryptKey, "wqxe7093PLMK2461");
    EXPECT_EQ(settings.hashSalt, -9);
    EXPECT_EQ(settings.debugPin, "1111");
    EXPECT_EQ(settings.analyticsUploadUrl, "");
    // The relative name resolves against the folder of the file that gave it, here root and not
    // the assets.
    EXPECT_EQ(settings.remoteConfigUrl, "file://" + (root / "rc.json").string());
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(GameSettingsTest, AMalformedOverrideIsIgnoredAndABadKeyIsReportedWithoutShowingIt) {
    // Despite its wording this key has exactly 16 characters, so the one error expected below
    // comes from the cut-off override.
    test::WriteAll(Assets() / "settings.json", R"({"encryptKey":"secret-too-short","hashSalt":5})");
    test::WriteAll(root / "settings.json", R"({"hashSalt":)");
    const GameSettings settings = GameSettings::Load(Assets(), root);
    EXPECT_EQ(settings.hashSalt, 5);
    const auto errors = Lines(engine::LogType::Error, "[Settings]");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((root / "settings.json").string()), std::string::npos);

    test::WriteAll(Assets() / "settings.json", R"({"encryptKey":"short"})");
    log.clear();
    // The data folder does not exist here. That is no error, so the single line logged is about
    // the key.
    GameSettings::Load(Assets(), root / "none");
    ASSERT_EQ(Lines(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(Lines(engine::LogType::Error)[0].find("short"), std::string::npos);
}

}  // namespace
