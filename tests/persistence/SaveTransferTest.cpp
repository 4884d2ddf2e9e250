// A save carried between devices as one file: what an export holds, every way an import is
// refused before anything changes, and an import that keeps the progress it replaces.

#include <gtest/gtest.h>

#include <sstream>

#include "Support.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveDump.h"
#include "persistence/SaveFile.h"
#include "persistence/SaveTransfer.h"
#include "progression/records/PlayerDataSO.h"

namespace {

using namespace Quarn::Utils::PersistantSave;
using namespace persistence;

// Drives a save through the export and import path. PackSave turns player data into one text,
// UnpackSave splits it, CheckSave verifies it, and ApplySave puts the checked JSON into the live
// player data and onto disk. CheckSave hands back either JSON or a refusal with its detail, and
// ApplySave takes that result whichever it is, answering through a callback. The key and salt must
// match on both sides, so the refusal cases vary one of them at a time.
const std::string kKey = "wqxe7093PLMK2461";
constexpr int32_t kSalt = 861473;

PlayerDataSO Player(int32_t diamonds, int32_t level) {
    PlayerDataSO player;
    player.diamonds(diamonds);
    player.lastLevel(level);
    player.tutorialComplete = true;
    return player;
}

// An export's text with one piece replaced.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    // EXPECT_NE notes a missing piece but lets the test run on, so the return needs its own check:
    // std::string::replace throws when given npos. Only the first match is replaced.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

class SaveTransferTest : public test::PersistenceTest {};

TEST_F(SaveTransferTest, AnExportHoldsTheSaveFilesAsTheGameKeepsThemAndReadsBack) {
    const PlayerDataSO player = Player(345, 7);
    const std::string bytes = PackSave(player, kKey, kSalt);
    PackedSave packed;
    std::string why;
    ASSERT_TRUE(UnpackSave(bytes, packed, why)) << why;
    EXPECT_EQ(packed.dataName, "PlayerDataSO.pso");
    // Comparing stored bytes works only while SaveFile::Bytes gives the same output for the same
    // text and key.
    EXPECT_EQ(packed.data, SaveFile::Bytes(player.ToJson(), kKey));
    // The digest is taken over the plain JSON with the salt, and its text then goes through
    // SaveFile::Bytes like the data.
    EXPECT_EQ(packed.hash, SaveFile::Bytes(SaveDigest::FileText(player.ToJson(), kSalt), kKey));

    const CheckedSave checked = CheckSave(bytes, kKey, kSalt);
    ASSERT_TRUE(checked.ok()) << checked.detail;
    EXPECT_EQ(checked.json, player.ToJson());

    // The save dump reads an export as it reads a pair.
    test::fs::create_directories(root);
    // The folder had to be created first: SetUp deletes root, and the stream in WriteAll neither
    // makes folders nor reports a failed open.
    const test::fs::path file = root / "realms-save.realms";
    test::WriteAll(file, bytes);
    std::ostringstream out, err;
    EXPECT_EQ(RunSaveDump({file.string(), "--key", kKey, "--salt", std::to_string(kSalt)}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), player.ToJson() + "\ndigest: matches\n");
}

TEST_F(SaveTransferTest, AnImportThatIsNotWholeOrNotThisGamesIsRefusedWithItsReason) {
    const std::string good = PackSave(Player(345, 7), kKey, kSalt);
    const std::string notASave = "This file is not a Realms save.";
    const std::string damaged = "This save file is damaged and cannot be imported.";
    PlayerDataSO negative = Player(0, 7);
    // Overwrites the one field and leaves level 7 in place. The record is later packed with the
    // right key and salt, so only its values can get it refused.
    negative.FromJsonOverwrite(R"({"_diamonds":-5})");
    test::Flags settings;
    const std::string settingsJson = settings.ToJson();
    // Replaced changes one match per call, so the data entry and the hash entry are renamed
    // separately.
    std::string settingsExport = Replaced(good, "PlayerDataSO.pso", "SettingsSO.pso");
    settingsExport = Replaced(settingsExport, "PlayerDataSO.pso.hash", "SettingsSO.pso.hash");
    // A well-made record of JSON that is not a player's: the settings under the player's name.
    std::string wrongAsset = std::string(kSaveFileMagic) + "format 1\ngame 0.1.0\n";
    // Both parts use the real key and salt, so the digest agrees with the data and the refusal has
    // to come from the JSON itself.
    const std::string data = SaveFile::Bytes(settingsJson, kKey), hash = SaveFile::Bytes(SaveDigest::FileText(settingsJson, kSalt), kKey);
    // The size counts the stored bytes alone, not the line break after them.
    wrongAsset += "PlayerDataSO.pso " + std::to_string(data.size()) + "\n" + data + "\n";
    wrongAsset += "PlayerDataSO.pso.hash " + std::to_string(hash.size()) + "\n" + hash + "\nend\n";

    // Each case spoils one thing. Dropping the last 4 bytes removes exactly the end line with its
    // line break. The piece with a trailing space matches only the data entry, since the hash
    // entry has a dot there.
    const struct {
        const char* what;
        std::string bytes;
        std::string refusal;
    } cases[] = {
        {"an empty file", "", notASave},
        {"a bare save file", SaveFile::Bytes(Player(1, 1).ToJson(), kKey), notASave},
        {"a picture", "\x89PNG\r\n\x1a\n", notASave},
        {"a newer format", Replaced(good, "format 1", "format 2"), "This save was made by a newer version of Realms: update the game to import it."},
        {"cut in the data file", good.substr(0, good.size() / 2), damaged},
        {"cut before its end line", good.substr(0, good.size() - 4), damaged},
        {"bytes after its end", good + "x", damaged},
        {"a size that is not a number", Replaced(good, "PlayerDataSO.pso ", "PlayerDataSO.pso x"), damaged},
        {"the settings' files", settingsExport, notASave},
        {"another game's key", PackSave(Player(345, 7), "0123456789abcdef", kSalt),
         "This save was made by another copy of the game and cannot be read here."},
        {"another salt's digest", PackSave(Player(345, 7), kKey, kSalt + 1), damaged},
        {"JSON that is not the player's", wrongAsset, damaged},
        {"values no player has", PackSave(negative, kKey, kSalt), "This save holds progress the game cannot have, so it is not imported."},
    };
    for (const auto& c : cases) {
        const CheckedSave checked = CheckSave(c.bytes, kKey, kSalt);
        EXPECT_EQ(checked.refusal, c.refusal) << c.what << ": " << checked.detail;
        // Both texts must be present: the refusal is compared word for word above, while the
        // detail only has to say something.
        EXPECT_FALSE(checked.refusal.empty() || checked.detail.empty()) << c.what;
        EXPECT_TRUE(checked.json.empty()) << c.what;
    }
}

TEST_F(SaveTransferTest, AnImportReplacesTheProgressAndKeepsTheOldBeside) {
    PlayerDataSO& player = PlayerDataSO::Shared();
    // Assigns through the reference, so the shared object registered with Init below is the one
    // that changes.
    player = Player(12, 2);
    PersistantSave::Init(kSalt, kKey, "PersistantSave", {&player});
    PersistantSaveInstance::useLoad = true;
    // Taken before ApplySave overwrites the shared player, to compare with the kept copy at the
    // end.
    const std::string before = player.ToJson();
    const CheckedSave checked = CheckSave(PackSave(Player(900, 14), kKey, kSalt), kKey, kSalt);
    ASSERT_TRUE(checked.ok());

    bool told = false, written = false;
    std::string keptIn;
    ApplySave(checked, [&](bool ok, const std::string& folder) {
        told = true;
        written = ok;
        keptIn = folder;
    });
    // Memory already holds the imported values when ApplySave returns. The callback's results are
    // read only after WaitForWrites.
    EXPECT_EQ(player.diamonds(), 900);
    EXPECT_EQ(player.lastLevel(), 14);
    ASSERT_TRUE(PersistantSave::WaitForWrites());
    ASSERT_TRUE(told);
    EXPECT_TRUE(written);
    // Read gives an optional, so a missing or unreadable file fails the comparison instead of
    // passing as empty text.
    EXPECT_EQ(SaveFile::Read(root / "PersistantSave" / "PlayerDataSO.pso", kKey), checked.json);
    ASSERT_FALSE(keptIn.empty());
    // rfind with position 0 tests for a prefix, leaving the rest of the folder name open.
    EXPECT_EQ(test::fs::path(keptIn).filename().string().rfind("PlayerDataSO.pso.before-import-", 0), 0u);
    EXPECT_EQ(SaveFile::Read(test::fs::path(keptIn) / "PlayerDataSO.pso", kKey), before);

    // A refused save changes nothing.
    told = false;
    // Nothing waits here, so a refused save must answer before ApplySave returns. Since told was
    // reset, it turns true only if the callback runs with false.
    ApplySave(CheckSave("nothing", kKey, kSalt), [&](bool ok, const std::string&) { told = !ok; });
    EXPECT_TRUE(told);
    EXPECT_EQ(player.diamonds(), 900);
}

}  // namespace
