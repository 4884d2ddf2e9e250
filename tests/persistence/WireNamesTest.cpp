// The JSON keys of the records the game keeps outside the process: the player's settings (saved
// with the save files), the project prefs asset, the record a cloud slot is read into, and the
// game's settings file. Saves and shipped files rely on these keys; renaming a member must
// never change them, so each is compared with its text here.

#include <gtest/gtest.h>

#include <string>

#include "engine/json/Serializer.h"
#include "persistence/EncryptedBool.h"
#include "persistence/EncryptedFloat.h"
#include "persistence/EncryptedInt.h"
#include "persistence/GameSettings.h"
#include "persistence/GoogleAuth.h"
#include "persistence/ProjectPrefsSO.h"
#include "ui/SettingsSO.h"

namespace {

using engine::json::FromJson;
using engine::json::ToJson;

TEST(WireNames, Settings) {
    SettingsSO settings;
    settings.music = true;
    settings.showYearRezult = true;
    settings.musicVolume = 0.5f;
    settings.textSize = 130;
    settings.language = "ru";
    const std::string golden =
        R"({"music":true,"musicVolume":0.5,"effect":false,"effectVolume":0.0,"showYearRezult":true,)"
        R"("textSize":130,"language":"ru","fullscreen":false})";
    EXPECT_EQ(settings.ToJson(), golden);
    SettingsSO back;
    back.FromJsonOverwrite(golden);
    EXPECT_EQ(back.ToJson(), golden);
}

// A save from before the volumes, the text size and fullscreen keeps its three switches and
// takes the shipped values for the rest.
TEST(WireNames, AnOlderSettingsSaveKeepsTheShippedValuesOfNewerSettings) {
    SettingsSO settings = SettingsSO::Shipped();
    settings.FromJsonOverwrite(R"({"music":false,"effect":true,"showYearRezult":true})");
    EXPECT_FALSE(settings.music);
    EXPECT_TRUE(settings.effect);
    EXPECT_TRUE(settings.showYearRezult);
    EXPECT_EQ(settings.musicVolume, 1.0f);
    EXPECT_EQ(settings.effectVolume, 1.0f);
    EXPECT_EQ(settings.textSize, 100);
    EXPECT_EQ(settings.language, "") << "follows the system";
    EXPECT_FALSE(settings.fullscreen);
}

TEST(WireNames, ProjectPrefsAndTheirHolders) {
    Quarn::Utils::ProjPrefs::ProjectPrefsSO prefs;
    // The four holders get different letters, so two swapped holders cannot pass as equal.
    prefs.Strings().json = "s";
    prefs.Ints().json = "i";
    prefs.Floats().json = "f";
    prefs.Bools().json = "b";
    EXPECT_EQ(prefs.ToJson(), R"({"strings":{"json":"s"},"ints":{"json":"i"},"floats":{"json":"f"},"bools":{"json":"b"}})");

    Quarn::Utils::Encrition::EncryptedInt number;
    number.valueEcrypted = 7;
    number.key = 3;
    EXPECT_EQ(ToJson(number), R"({"valueEcrypted":7,"key":3})");
    Quarn::Utils::Encrition::EncryptedBool flag;
    flag.valueEcrypted = 5;
    flag.key = 4;
    EXPECT_EQ(ToJson(flag), R"({"valueEcrypted":5,"key":4})");
    // Filled from JSON instead of by assignment; the value and the key have to come out as the
    // same text that went in.
    const auto text = FromJson<Quarn::Utils::Encrition::EncryptedFloat>(R"({"valueEcrypted":"QUJD","key":"0123456789abcdef"})");
    EXPECT_EQ(ToJson(text), R"({"valueEcrypted":"QUJD","key":"0123456789abcdef"})");
}

TEST(WireNames, CloudSlotRecord) {
    GoogleAuth::fakePlayerData remote;
    remote._lastLevel = 4;
    remote._diamonds = 120;
    // Enums are written as numbers: TAKE_GOLD as 101, STEEL as 2, ARCHERS as 3 and VILLAGER as 1.
    // Renumbering an enum would therefore break saves just as a renamed key would.
    remote.boostInventory = {Boost{"Gold reserve", 1, EBoostType::TAKE_GOLD, {2.5f}, 0, 10}};
    remote.userChestData = {ChestData{ChestType::STEEL, "2024-05-01T12:15:00Z"}};
    remote.userCardData = {CardData{ArmiesType::ARCHERS, 3, 1}};
    remote.activeArmiesHeap = 1;
    remote.userArmiesHeaps.resize(1);
    remote.userArmiesHeaps[0].userArmies = {ArmiesType::VILLAGER};
    remote.tutorialComplete = true;
    remote.useGoogleAuth = true;
    remote.totalPlayTime_timespan = "00:12:05.5000000";
    const std::string golden =
        R"({"_lastLevel":4,"_diamonds":120,)"
        R"("boostInventory":[{"name":"Gold reserve","id":1,"type":101,"value":[2.5],"iconId":0,"cost":10}],)"
        R"("userChestData":[{"chestType":2,"_openTime":"2024-05-01T12:15:00Z"}],)"
        R"("userCardData":[{"armiesType":3,"cardsCount":3,"level":1}],"activeArmiesHeap":1,)"
        R"("userArmiesHeaps":[{"userArmies":[1]}],"tutorialComplete":true,"useGoogleAuth":true,)"
        R"("totalPlayTime_timespan":"00:12:05.5000000"})";
    EXPECT_EQ(ToJson(remote), golden);
    // Reads the nested lists and enum numbers back into a new record; an entry lost on the way
    // would be absent from the second text.
    EXPECT_EQ(ToJson(FromJson<GoogleAuth::fakePlayerData>(golden)), golden);
}

TEST(WireNames, GameSettingsFile) {
    // The values differ from member to member, so a key attached to the wrong member changes the
    // text.
    GameSettings s;
    s.encryptKey = "k";
    s.hashSalt = 2;
    s.debugPin = "p";
    s.remoteConfigUrl = "r";
    s.analyticsUploadUrl = "a";
    s.cloudFolder = "c";
    s.adsGameId = "g";
    s.receiptPublicKey = "e";
    EXPECT_EQ(ToJson(s), R"({"encryptKey":"k","hashSalt":2,"debugPin":"p","remoteConfigUrl":"r",)"
                         R"("analyticsUploadUrl":"a","cloudFolder":"c","adsGameId":"g","receiptPublicKey":"e"})");
}

}  // namespace
