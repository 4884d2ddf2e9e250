// A save that stops reading: the staged digest a crash left empty, the previous good generation
// kept beside each pair, and what the player is told when the game falls back or starts anew.

#include <gtest/gtest.h>

#include <optional>

#include "Support.h"
#include "persistence/AtomicFile.h"
#include "persistence/PlayerNotices.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"

namespace {

using namespace Quarn::Utils::PersistantSave;
using engine::LogType;
using test::Flags;
using test::Progress;
using Strings = std::vector<std::string>;

const std::string kKey = "wqxe7093PLMK2461";
constexpr int32_t kSalt = 861473;

// Refuses a player data record with a negative balance, as the game's own does.
class CheckedProgress : public Progress {
public:
    std::string OutOfRange() const override { return _diamonds < 0 ? "_diamonds is below 0" : ""; }
};

class SaveGenerationsTest : public test::PersistenceTest {
protected:
    void TearDown() override {
        while (persistence::TakeNotice()) {
        }
        test::PersistenceTest::TearDown();
    }
    // One run of the game that loads the saves, as a launch does.
    void Launch() {
        ResetProcess();
        while (persistence::TakeNotice()) {
        }
        log.clear();
        progress = CheckedProgress();
        flags = Flags();
        PersistantSave::Init(kSalt, kKey, "PersistantSave", {&progress, &flags});
        PersistantSaveInstance::useLoad = true;
        test::LoadAndWait();
    }
    // Plays one run that ends with `diamonds` saved.
    void PlayTo(int32_t diamonds) {
        Launch();
        progress._diamonds = diamonds;
        PersistantSave::SaveAndWait();
    }
    test::fs::path Folder() const { return root / "PersistantSave"; }
    test::fs::path Data() const { return Folder() / "PlayerDataSO.pso"; }
    test::fs::path Hash() const { return Folder() / "PlayerDataSO.pso.hash"; }
    static test::fs::path Prev(const test::fs::path& file) { return file.string() + ".prev"; }
    Strings Notices() {
        Strings out;
        while (auto n = persistence::TakeNotice()) out.push_back(*n);
        return out;
    }
    int AsideFolders() const {
        int n = 0;
        for (const auto& entry : test::fs::directory_iterator(Folder()))
            n += entry.path().filename().string().rfind("PlayerDataSO.pso.damaged-", 0) == 0;
        return n;
    }

    CheckedProgress progress;
    Flags flags;
};

// A crash while the digest was being staged leaves "PlayerDataSO.pso.hash.tmp" empty or cut
// short beside an intact pair: the staged file is dropped and the pair loads.
TEST_F(SaveGenerationsTest, AStagedDigestThatDoesNotReadIsDroppedAndThePairLoads) {
    const std::string staged[] = {"", "\x00\x01", SaveFile::Bytes("not a number", kKey), SaveFile::Bytes("12345", kKey)};
    for (const std::string& bytes : staged) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 8)));
        test::fs::remove_all(root);
        PlayTo(40);
        test::WriteAll(StagedFile::TempPath(Hash()), bytes);

        Launch();
        EXPECT_EQ(progress._diamonds, 40);
        EXPECT_TRUE(Lines(LogType::Error).empty()) << testing::PrintToString(Lines(LogType::Error));
        EXPECT_FALSE(test::fs::exists(StagedFile::TempPath(Hash())));
        EXPECT_EQ(AsideFolders(), 0);
        EXPECT_TRUE(Notices().empty());
    }
}

TEST_F(SaveGenerationsTest, EachSaveKeepsThePairItReplacesAsThePreviousGeneration) {
    PlayTo(10);
    EXPECT_NE(SaveFile::Read(Prev(Data()), kKey).value_or("").find("\"_diamonds\":0"), std::string::npos)
        << "the new player's pair the first start wrote";
    PlayTo(20);
    EXPECT_EQ(SaveFile::Read(Prev(Data()), kKey).value_or(""), R"({"_lastLevel":0,"_diamonds":10,"userCardData":[],"note":""})");
    EXPECT_EQ(SaveFile::Read(Prev(Hash()), kKey), SaveDigest::FileText(SaveFile::Read(Prev(Data()), kKey).value_or(""), kSalt));
    PlayTo(30);
    EXPECT_NE(SaveFile::Read(Prev(Data()), kKey).value_or("").find("\"_diamonds\":20"), std::string::npos);
}

// Every way the newest pair stops reading, the one before it is loaded, the player is told
// once, and the damaged pair is kept aside.
TEST_F(SaveGenerationsTest, APairThatDoesNotReadFallsBackToTheLastGoodGeneration) {
    struct Case {
        const char* name;
        std::function<void(const test::fs::path& data, const test::fs::path& hash)> damage;
    };
    const std::string negative = R"({"_lastLevel":0,"_diamonds":-500,"userCardData":[],"note":""})";
    const Case cases[] = {
        {"empty data file", [](auto& data, auto&) { test::WriteAll(data, ""); }},
        {"empty digest file", [](auto&, auto& hash) { test::WriteAll(hash, ""); }},
        {"digest mismatch", [](auto& data, auto&) { test::WriteAll(data, SaveFile::Bytes("{\"_diamonds\":9}", kKey)); }},
        {"digest missing", [](auto&, auto& hash) { test::fs::remove(hash); }},
        {"data missing", [](auto& data, auto&) { test::fs::remove(data); }},
        {"values out of range", [negative](auto& data, auto& hash) {
             test::WriteAll(data, SaveFile::Bytes(negative, kKey));
             test::WriteAll(hash, SaveFile::Bytes(SaveDigest::FileText(negative, kSalt), kKey));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::fs::remove_all(root);
        PlayTo(10);
        PlayTo(20);
        c.damage(Data(), Hash());

        Launch();
        EXPECT_EQ(progress._diamonds, 10);
        EXPECT_EQ(Notices(), (Strings{PersistantSave::kFellBackNotice}));
        EXPECT_EQ(SaveFile::Read(Data(), kKey), progress.ToJson()) << "the pair is written again from the fallback";
        EXPECT_EQ(AsideFolders(), 1);

        Launch();  // the next run reads its own pair, and says nothing
        EXPECT_EQ(progress._diamonds, 10);
        EXPECT_TRUE(Notices().empty());
    }
}

TEST_F(SaveGenerationsTest, WhenNoGenerationReadsTheGameStartsAnewAndSaysSo) {
    PlayTo(10);
    PlayTo(20);
    test::WriteAll(Data(), "");
    test::WriteAll(Prev(Data()), "");

    Launch();
    EXPECT_EQ(progress._diamonds, 0);
    EXPECT_EQ(Notices(), (Strings{PersistantSave::kStartedOverNotice}));
    PersistantSave::SaveAndWait();
    EXPECT_EQ(AsideFolders(), 1);
    // Both generations are kept aside together, never overwritten.
    const auto aside = [&] {
        for (const auto& e : test::fs::directory_iterator(Folder()))
            if (e.path().filename().string().rfind("PlayerDataSO.pso.damaged-", 0) == 0) return e.path();
        return test::fs::path();
    }();
    EXPECT_TRUE(test::fs::exists(aside / "PlayerDataSO.pso.prev"));
    EXPECT_TRUE(test::fs::exists(aside / "PlayerDataSO.pso.hash"));

    Launch();
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SaveGenerationsTest, AFirstStartSaysNothing) {
    Launch();
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(Lines(LogType::Warning).empty());
}

// Later in a run memory is newer than any file: a pair that stops reading then is replaced
// from memory, never by the older generation.
TEST_F(SaveGenerationsTest, LaterInARunMemoryWinsOverThePreviousGeneration) {
    PlayTo(10);
    PlayTo(20);
    progress._diamonds = 25;
    test::WriteAll(Data(), SaveFile::Bytes("{\"_diamonds\":9}", kKey));
    test::LoadAndWait();
    EXPECT_EQ(progress._diamonds, 25);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SaveGenerationsTest, ACopyKeptAsideIsAPairTheSaveDumpReads) {
    PlayTo(33);
    const test::fs::path aside = PersistantSave::KeepCopyAside(progress, "cloud-merge");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), Folder());
    EXPECT_EQ(aside.filename().string().rfind("PlayerDataSO.pso.cloud-merge-", 0), 0u);
    const std::string json = progress.ToJson();
    EXPECT_EQ(SaveFile::Read(aside / "PlayerDataSO.pso", kKey), json);
    EXPECT_EQ(SaveFile::Read(aside / "PlayerDataSO.pso.hash", kKey), SaveDigest::FileText(json, kSalt));
    for (int i = 0; i < 4; ++i) PersistantSave::KeepCopyAside(progress, "cloud-merge");
    int copies = 0;
    for (const auto& e : test::fs::directory_iterator(Folder()))
        copies += e.path().filename().string().rfind("PlayerDataSO.pso.cloud-merge-", 0) == 0;
    EXPECT_EQ(copies, 3);
}

}  // namespace
