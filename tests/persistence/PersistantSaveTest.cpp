/*
 * Runs the save system against real files: two assets are written as an enciphered data file and
 * digest file each, the files are damaged or a save is cut short, and a later load shows what
 * memory, disk and log hold afterwards. StartProcess stands for a new launch, so the usual path is
 * to set memory, start, save, change memory, start again and load. The settings and flags of the
 * save system are static, so a launch must be reset before Init can take effect again. The last
 * tests reach the same code through PersistantSaveInstance and the engine's focus, pause, quit and
 * frame events.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "Support.h"
#include "engine/core/GameObject.h"
#include "persistence/AtomicFile.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"
#include "persistence/StringRecord.h"

namespace {

using namespace Quarn::Utils::PersistantSave;
using engine::LogType;
using test::Flags;
using test::Progress;
using Strings = std::vector<std::string>;

const std::string kKey = "wqxe7093PLMK2461";
// The digest depends on this salt as well as on the text, so a test that writes its own digest
// file must use the salt the process was started with.
constexpr int32_t kSalt = 861473;

// The two assets are members, so they outlive each simulated launch and keep their values until a
// test changes them. Tests therefore set memory to something other than the stored value before a
// load, to tell a value that was read from one that merely stayed.
class PersistantSaveTest : public test::PersistenceTest {
protected:
    // One run of the game: the settings handed in once and loading switched on.
    void StartProcess(int32_t salt = kSalt, const std::string& key = kKey) {
        // The reset must come before Init, because the first settings given to a process stay and
        // a second Init would be ignored. Clearing the log limits Lines to the messages of this
        // launch.
        ResetProcess();
        log.clear();
        PersistantSave::Init(salt, key, "PersistantSave", {&progress, &flags});
        // These tests add no component that would switch loading on, so it is done by hand.
        PersistantSaveInstance::useLoad = true;
    }
    test::fs::path Folder() const { return root / "PersistantSave"; }
    test::fs::path DataFile(const engine::DataAsset& a) const { return PersistantSave::GetPersistantPath(a); }
    test::fs::path HashFile(const engine::DataAsset& a) const { return PersistantSave::GetPersistantPathHash(a); }
    // Deciphers the data file and returns its JSON. When nothing can be read the result is a text
    // that is not JSON, so a comparison with ToJson fails visibly.
    std::string Stored(const engine::DataAsset& a, const std::string& key = kKey) const {
        return SaveFile::Read(DataFile(a), key).value_or("<none>");
    }

    // Init receives progress first and flags second, and the expected log lines follow that order.
    Progress progress;
    Flags flags;
};

// A load that finds no files turns into a save from memory: the 30 diamonds go to disk, two Save
// lines and no Load line are logged, and the loaded callback does not run because nothing came in
// from a file.
TEST_F(PersistantSaveTest, FirstStartCreatesTheFolderAndWritesBothFilesFromMemory) {
    ASSERT_FALSE(test::fs::exists(root));
    progress._diamonds = 30;
    StartProcess();
    test::LoadAndWait();

    EXPECT_TRUE(test::fs::is_directory(Folder()));
    EXPECT_EQ(DataFile(progress), Folder() / "PlayerDataSO.pso");
    EXPECT_EQ(HashFile(flags), Folder() / "SettingsSO.pso.hash");
    EXPECT_EQ(Stored(progress), progress.ToJson());
    EXPECT_EQ(Stored(flags), flags.ToJson());
    // The digest file is enciphered with the same key, and its text is computed from the exact
    // JSON, so any change to the JSON text calls for a new digest.
    EXPECT_EQ(SaveFile::Read(HashFile(progress), kKey), SaveDigest::FileText(progress.ToJson(), kSalt));
    EXPECT_TRUE(Lines(LogType::Log, "[PS] Load:").empty());
    EXPECT_EQ(Lines(LogType::Log, "[PS] Save:"), (Strings{"[PS] Save:\n PlayerDataSO", "[PS] Save:\n SettingsSO"}));
    EXPECT_EQ(progress.loadedCalls, 0);
}

TEST_F(PersistantSaveTest, SecondLoadInARowIsNotNecessaryAndLeavesMemoryAlone) {
    progress._diamonds = 12;
    flags.music = true;
    StartProcess();
    PersistantSave::SaveAndWait();

    StartProcess();
    // Memory is changed after the save, so 12 can only come back from the file.
    progress._diamonds = 0;
    flags.music = false;
    test::LoadAndWait();
    EXPECT_EQ(progress._diamonds, 12);
    EXPECT_TRUE(flags.music);
    EXPECT_EQ(progress.loadedCalls, 1);
    EXPECT_EQ(Lines(LogType::Log, "[PS] Load:"), (Strings{"[PS] Load:\n PlayerDataSO", "[PS] Load:\n SettingsSO"}));

    // The file still holds 12. If the second load read it again, 99 would be lost and the callback
    // count would rise to 2.
    progress._diamonds = 99;
    log.clear();
    test::LoadAndWait();
    EXPECT_EQ(Lines(LogType::Log, "[PS] Load"),
              (Strings{"[PS] Load not necessary for:\n PlayerDataSO", "[PS] Load not necessary for:\n SettingsSO"}));
    EXPECT_EQ(progress._diamonds, 99);
    EXPECT_EQ(progress.loadedCalls, 1);
}

// A save makes the next load necessary again, even within one process. The count goes from 1 to 2,
// and the 250 diamonds and the card of level 2 return after memory was emptied.
TEST_F(PersistantSaveTest, LoadAfterASaveReadsTheFilesAgainAndRunsOnLoadAgain) {
    StartProcess();
    PersistantSave::SaveAndWait();
    test::LoadAndWait();
    ASSERT_EQ(progress.loadedCalls, 1);

    progress._diamonds = 250;
    progress.userCardData = {{1, 3, 2}};
    PersistantSave::SaveAndWait();
    progress._diamonds = 0;
    progress.userCardData.clear();
    test::LoadAndWait();
    EXPECT_EQ(progress._diamonds, 250);
    ASSERT_EQ(progress.userCardData.size(), 1u);
    EXPECT_EQ(progress.userCardData[0].level, 2);
    EXPECT_EQ(progress.loadedCalls, 2);
}

// Both launches use the same key, so the files still decipher, but salt 2 gives a different digest
// from the one stored under salt 1. Both pairs are refused, memory keeps its 7, and the load
// itself writes new pairs under salt 2.
TEST_F(PersistantSaveTest, ADigestFromAnotherSaltFailsTheCheckAndTheFilesAreRewritten) {
    progress._diamonds = 5;
    StartProcess(/*salt=*/1);
    PersistantSave::SaveAndWait();

    progress._diamonds = 7;  // the state in memory when the other build starts
    StartProcess(/*salt=*/2);
    test::LoadAndWait();
    EXPECT_EQ(Lines(LogType::Error, "[PS] Load failed. Invalid file:"),
              (Strings{"[PS] Load failed. Invalid file:\n PlayerDataSO", "[PS] Load failed. Invalid file:\n SettingsSO"}));
    EXPECT_EQ(progress._diamonds, 7);

    // With the same salt as the rewritten files the load succeeds, and the 0 set below shows that
    // 7 is read from disk.
    StartProcess(/*salt=*/2);
    progress._diamonds = 0;
    test::LoadAndWait();
    EXPECT_EQ(progress._diamonds, 7);
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

TEST_F(PersistantSaveTest, AByteChangedInTheJsonIsRefusedAndReplacedFromMemory) {
    progress._diamonds = 5;
    flags.effect = true;
    StartProcess();
    PersistantSave::SaveAndWait();

    // A player "gives" themselves diamonds, enciphering the edited text with the right key.
    std::string json = Stored(progress);
    // The old and new texts are both 13 characters long, so one digit changes and the JSON stays
    // well formed. Only the digest, which is left as it was, no longer fits.
    json.replace(json.find("\"_diamonds\":5"), 13, "\"_diamonds\":9");
    test::WriteAll(DataFile(progress), SaveFile::Bytes(json, kKey));

    // Memory says 5 and the edited file says 9, so a 5 after the load means the edited text was
    // refused.
    progress._diamonds = 5;
    flags.effect = false;
    StartProcess();
    test::LoadAndWait();
    EXPECT_EQ(Lines(LogType::Error), (Strings{"[PS] Load failed. Invalid file:\n PlayerDataSO"}));
    EXPECT_EQ(progress._diamonds, 5);
    EXPECT_EQ(progress.loadedCalls, 0);
    // No save is called after the load, so these files were rewritten by the load itself when it
    // found the mismatch.
    EXPECT_EQ(Stored(progress), progress.ToJson());
    EXPECT_EQ(SaveFile::Read(HashFile(progress), kKey), SaveDigest::FileText(progress.ToJson(), kSalt));
    EXPECT_TRUE(flags.effect);  // the next asset still loads
}

// The damage a phone, a full disk or a curious player does to one file of a save. Every case ends
// with the neighbour loaded, memory untouched, one error naming what failed, and, at the next
// save, the damaged pair kept aside (one warning) before fresh files are written.
TEST_F(PersistantSaveTest, EachKindOfDamageLeavesTheNeighbourLoadedAndTheDamagedPairKeptAside) {
    struct Case {
        const char* name;
        // The result is void because the FIFO cases use ASSERT_EQ, which can only stand in a
        // function that returns nothing.
        std::function<void(const test::fs::path& data, const test::fs::path& hash)> damage;
        bool namesTheFile = true;  // the error names the damaged file (a digest mismatch names the asset)
        std::size_t errors = 1;    // a missing file is a first save, not an error
    };
    // The wrong type sits in the last member, after a valid _diamonds of 9. A reader that applied
    // members one by one would leave 9 in memory, where the loop below expects 41.
    const std::string badMember = R"({"_lastLevel":3,"_diamonds":9,"userCardData":"oops"})";
    auto truncate = [](const test::fs::path& file, std::size_t keep) {
        test::WriteAll(file, test::ReadAll(file).substr(0, keep));
    };
    const Case cases[] = {
        {"zeroed digest file", [](auto&, auto& hash) { test::WriteAll(hash, std::string(test::ReadAll(hash).size(), '\0')); }},
        {"truncated data file", [&](auto& data, auto&) { truncate(data, test::ReadAll(data).size() / 2); }},
        {"zero-length data file", [&](auto& data, auto&) { truncate(data, 0); }},
        {"zero-length digest file", [&](auto&, auto& hash) { truncate(hash, 0); }},
        {"bad length prefix", [](auto& data, auto&) {
             std::string bytes = test::ReadAll(data);
             bytes[22] = 0x05;
             test::WriteAll(data, bytes);
         }},
        {"text that is not Base64", [](auto& data, auto&) { test::WriteAll(data, StringRecord::Write("{\"_diamonds\":1000000}")); }},
        {"digest that is not a number", [](auto&, auto& hash) { test::WriteAll(hash, SaveFile::Bytes("12ab", kKey)); }},
        {"digest-valid JSON with one bad member", [badMember](auto& data, auto& hash) {
             // The digest is computed anew over the bad text, so the digest check passes and the
             // refusal has to come from reading the JSON.
             test::WriteAll(data, SaveFile::Bytes(badMember, kKey));
             test::WriteAll(hash, SaveFile::Bytes(SaveDigest::FileText(badMember, kSalt), kKey));
         }},
        {"edited JSON (digest mismatch)", [](auto& data, auto&) { test::WriteAll(data, SaveFile::Bytes("{\"_diamonds\":9}", kKey)); },
         false},
        {"digest file missing", [](auto&, auto& hash) { test::fs::remove(hash); }, false, 0},
        {"folder in place of the data file", [](auto& data, auto&) { test::fs::remove(data); test::fs::create_directory(data); }},
        {"folder in place of the digest file", [](auto&, auto& hash) { test::fs::remove(hash); test::fs::create_directory(hash); }},
        {"FIFO in place of the data file", [](auto& data, auto&) { test::fs::remove(data); ASSERT_EQ(::mkfifo(data.c_str(), 0644), 0); }},
        {"FIFO in place of the digest file", [](auto&, auto& hash) { test::fs::remove(hash); ASSERT_EQ(::mkfifo(hash.c_str(), 0644), 0); }},
        {"symlink to /dev/zero", [](auto& data, auto&) { test::fs::remove(data); test::fs::create_symlink("/dev/zero", data); }},
        {"record followed by 17 MiB of zeros", [](auto& data, auto&) {
             // The record at the front stays whole, so only what follows it can cause the refusal.
             // The shift gives 17 x 1,048,576 = 17,825,792 extra bytes.
             test::WriteAll(data, test::ReadAll(data) + std::string(17u << 20, '\0'));
         }},
        {"file the game may not read", [](auto& data, auto&) { test::fs::permissions(data, test::fs::perms::none); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "file the game may not read" && ::geteuid() == 0) continue;  // root reads anything
        // Each case starts with an empty root and default assets, so neither folders kept aside
        // nor values from the case before can affect it.
        test::fs::remove_all(root);
        progress = Progress();
        flags = Flags();
        progress._diamonds = 40;
        flags.music = true;
        StartProcess();
        PersistantSave::SaveAndWait();
        // Taken before the damage, so the zeroed digest case can compare the data file kept aside
        // byte for byte.
        const std::string dataBefore = test::ReadAll(DataFile(progress));
        c.damage(DataFile(progress), HashFile(progress));

        // Disk holds 40 and true, memory now 41 and false. After the load, 40 would mean the
        // damaged pair was applied, while a true music flag shows that the neighbour was read.
        progress._diamonds = 41;
        flags.music = false;
        StartProcess();
        test::LoadAndWait();

        EXPECT_TRUE(flags.music) << "the neighbour loads";
        EXPECT_EQ(progress._diamonds, 41) << "memory is not overwritten by a file that did not load";
        const Strings errors = Lines(LogType::Error);
        ASSERT_EQ(errors.size(), c.errors) << testing::PrintToString(errors);
        for (const std::string& error : errors) {
            // The data file's name is also the beginning of the digest file's name, so one search
            // covers damage to either file of the pair.
            EXPECT_NE(error.find(c.namesTheFile ? "PlayerDataSO.pso" : "PlayerDataSO"), std::string::npos) << error;
            EXPECT_EQ(error.find(kKey), std::string::npos) << "the key must never be logged";
        }

        // Whether rewritten at once (mismatch) or at the next save, the damaged pair is kept aside.
        PersistantSave::SaveAndWait();
        const Strings kept = Lines(LogType::Warning, "[PS] The unreadable save of PlayerDataSO is kept aside as ");
        ASSERT_EQ(kept.size(), 1u);
        // The folder's path is the last word of the warning and is cut out after the last space,
        // so the test root must not contain a space.
        const test::fs::path aside = kept[0].substr(kept[0].rfind(' ') + 1);
        EXPECT_EQ(aside.parent_path(), Folder());
        EXPECT_EQ(aside.filename().string().rfind("PlayerDataSO.pso.damaged-", 0), 0u) << aside;
        if (std::string(c.name) == "zeroed digest file") {
            EXPECT_EQ(test::ReadAll(aside / "PlayerDataSO.pso"), dataBefore) << "the intact data file is kept as it was";
        }
        // symlink_status looks at the link itself and not at its target. Either file is enough,
        // since a case may have removed the other.
        EXPECT_TRUE(test::fs::exists(test::fs::symlink_status(aside / "PlayerDataSO.pso")) ||
                    test::fs::exists(test::fs::symlink_status(aside / "PlayerDataSO.pso.hash")));
        EXPECT_EQ(Stored(progress), progress.ToJson());
        progress._diamonds = 0;
        StartProcess();
        test::LoadAndWait();
        EXPECT_EQ(progress._diamonds, 41);
        EXPECT_TRUE(Lines(LogType::Error).empty());
        if (test::fs::exists(aside / "PlayerDataSO.pso")) test::fs::permissions(aside / "PlayerDataSO.pso", test::fs::perms::owner_all);
    }
}

// With a different key neither pair deciphers, so the load logs one error per asset and writes
// nothing. Only the explicit save moves both pairs aside, and the moved files keep their bytes:
// the first key still reads 40 diamonds from them.
TEST_F(PersistantSaveTest, AnotherKeyKeepsEveryPairAsideAndTheOldKeyStillReadsThem) {
    progress._diamonds = 40;
    StartProcess();
    PersistantSave::SaveAndWait();

    progress._diamonds = 0;
    StartProcess(kSalt, "0123456789abcdef");
    test::LoadAndWait();
    EXPECT_EQ(Lines(LogType::Error).size(), 2u);
    EXPECT_TRUE(Lines(LogType::Log, "[PS] Save:").empty()) << "nothing is rewritten unseen";
    PersistantSave::SaveAndWait();
    const Strings kept = Lines(LogType::Warning, "[PS] The unreadable save of ");
    ASSERT_EQ(kept.size(), 2u);
    // The first warning belongs to progress, the first asset in the Init list.
    const test::fs::path aside = kept[0].substr(kept[0].rfind(' ') + 1);
    EXPECT_EQ(SaveFile::Read(aside / "PlayerDataSO.pso", kKey).value_or(""), R"({"_lastLevel":0,"_diamonds":40,"userCardData":[],"note":""})");
}

// Each round saves a good pair, empties its digest file, has the load refuse it and lets the next
// save move it aside. Five rounds make five copies, and three are left.
TEST_F(PersistantSaveTest, OnlyTheNewestThreeDamagedCopiesAreKept) {
    for (int round = 0; round < 5; ++round) {
        StartProcess();
        PersistantSave::SaveAndWait();
        test::WriteAll(HashFile(progress), "");
        StartProcess();
        test::LoadAndWait();
        PersistantSave::SaveAndWait();
    }
    int copies = 0;
    // Searching backwards from position 0 can only match at the start of the name, and the
    // comparison adds 0 or 1 to the count.
    for (const auto& entry : test::fs::directory_iterator(Folder()))
        copies += entry.path().filename().string().rfind("PlayerDataSO.pso.damaged-", 0) == 0;
    EXPECT_EQ(copies, 3);
}

// A kill -9 at each step of the quit save: the next start loads the old progress or the new one,
// never defaults, and logs no error.
TEST_F(PersistantSaveTest, AKillAtAnyStepOfTheCommitLeavesAPairThatLoads) {
    struct Case {
        CommitStep step;
        const char* file;
        int32_t expected;  // 100 before the save, 1 after it
    };
    // The data file is renamed before the digest file. A kill before the first rename leaves the
    // old pair, so 100 loads. A kill between the two renames leaves new data with its digest still
    // staged, and the load must complete that pair and give 1.
    const Case cases[] = {
        {CommitStep::Staged, "PlayerDataSO.pso", 100},       {CommitStep::Staged, "PlayerDataSO.pso.hash", 100},
        {CommitStep::BeforeRename, "PlayerDataSO.pso", 100}, {CommitStep::BeforeRename, "PlayerDataSO.pso.hash", 1},
        {CommitStep::Renamed, "PlayerDataSO.pso", 1},        {CommitStep::Renamed, "PlayerDataSO.pso.hash", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " step " + std::to_string(static_cast<int>(c.step)));
        test::fs::remove_all(root);
        progress._diamonds = 100;
        StartProcess();
        PersistantSave::SaveAndWait();

        const test::fs::path target = Folder() / c.file;
        // The block runs in a child process, so its hook and its changes to memory never reach
        // this one; only the files do. _Exit skips destructors and buffered output, much as a kill
        // would. Code 0 means the chosen step was reached, and 3 that the save ended without
        // reaching it.
        EXPECT_EXIT(
            {
                StagedFile::SetStepHook([&](CommitStep step, const test::fs::path& file) {
                    if (step == c.step && file == target) std::_Exit(0);
                    return true;
                });
                progress._diamonds = 1;
                PersistantSave::SaveAndWait();
                std::_Exit(3);
            },
            ::testing::ExitedWithCode(0), "");

        // Neither expected value is 0, so the result has to come from disk.
        progress._diamonds = 0;
        StartProcess();
        test::LoadAndWait();
        EXPECT_EQ(progress._diamonds, c.expected);
        EXPECT_TRUE(Lines(LogType::Error).empty()) << testing::PrintToString(Lines(LogType::Error));
        // A half-finished commit must not be taken for damage, or a good save would be moved
        // aside.
        EXPECT_TRUE(Lines(LogType::Warning, "[PS] The unreadable").empty());

        progress._diamonds = 2;  // the next save goes through over any leftover
        PersistantSave::SaveAndWait();
        EXPECT_EQ(Stored(progress), progress.ToJson());
        EXPECT_FALSE(test::fs::exists(StagedFile::TempPath(DataFile(progress))));
        EXPECT_FALSE(test::fs::exists(StagedFile::TempPath(HashFile(progress))));
    }
}

TEST_F(PersistantSaveTest, AFailedSecondRenameIsFinishedAtTheNextLoad) {
    progress._diamonds = 100;
    StartProcess();
    PersistantSave::SaveAndWait();
    // Returning false makes a step fail. Here that is the digest's rename, so the new data file is
    // already in place beside the old digest, and the new digest is still staged for the next load
    // to finish.
    StagedFile::SetStepHook([this](CommitStep step, const test::fs::path& file) {
        return !(step == CommitStep::BeforeRename && file == HashFile(progress));
    });
    progress._diamonds = 1;
    PersistantSave::SaveAndWait();
    // The hook is set for the whole process and captures this, so it is removed before the load
    // below and before the fixture goes away.
    StagedFile::SetStepHook(nullptr);
    ASSERT_EQ(Lines(LogType::Error).size(), 1u);

    progress._diamonds = 0;
    StartProcess();
    test::LoadAndWait();
    EXPECT_EQ(progress._diamonds, 1);
    EXPECT_EQ(Lines(LogType::Warning), (Strings{"[PS] Finished the interrupted save of PlayerDataSO"}));
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

TEST_F(PersistantSaveTest, TheFirstSettingsHandedInStayForTheProcess) {
    Flags other("Other");
    PersistantSave::Init(1, kKey, "PersistantSave", {&progress});
    // Every argument differs from the first call, so taking over even one of them would fail a
    // check below.
    PersistantSave::Init(2, "0123456789abcdef", "Elsewhere", {&other, &flags});
    EXPECT_TRUE(PersistantSave::DataCashe::initialized());
    EXPECT_EQ(PersistantSave::DataCashe::hashSalt(), 1);
    EXPECT_EQ(PersistantSave::DataCashe::key(), kKey);
    EXPECT_EQ(PersistantSave::DataCashe::inPersistantPath(), "PersistantSave");
    EXPECT_EQ(PersistantSave::DataCashe::objectsToPersist(), (std::vector<engine::DataAsset*>{&progress}));
}

TEST_F(PersistantSaveTest, SavingSkipsAMissingAssetWithAWarning) {
    ResetProcess();
    // StartProcess cannot pass a null entry, so Init is called directly. The 0 in the expected
    // warning is the entry's position in the list, and the asset after it is still saved.
    PersistantSave::Init(kSalt, kKey, "PersistantSave", {nullptr, &flags});
    PersistantSave::SaveAndWait();
    EXPECT_EQ(Lines(LogType::Warning), (Strings{"[PS] Saving failed. Object[0] is null"}));
    EXPECT_TRUE(test::fs::exists(DataFile(flags)));
}

// A pair is replaced as a whole or not at all. The digest cannot be staged, so the data file must
// stay too: disk keeps 3 while memory holds 4.
TEST_F(PersistantSaveTest, AFailedWriteLogsOneErrorAndKeepsThePreviousFiles) {
    progress._diamonds = 3;
    StartProcess();
    PersistantSave::SaveAndWait();
    const std::string dataBefore = test::ReadAll(DataFile(progress));
    const std::string hashBefore = test::ReadAll(HashFile(progress));

    // Something in the way of the temporary file: the write cannot even start.
    test::fs::create_directory(StagedFile::TempPath(HashFile(progress)));
    progress._diamonds = 4;
    flags.music = !flags.music;  // the neighbour changed too, and is still written
    log.clear();
    PersistantSave::SaveAndWait();
    const Strings errors = Lines(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(HashFile(progress).string()), std::string::npos) << errors[0];
    EXPECT_EQ(test::ReadAll(DataFile(progress)), dataBefore);  // the pair stays consistent
    EXPECT_EQ(test::ReadAll(HashFile(progress)), hashBefore);
    // The staged data file must not stay behind either.
    EXPECT_FALSE(test::fs::exists(StagedFile::TempPath(DataFile(progress))));
    EXPECT_EQ(Lines(LogType::Log, "[PS] Save:"), (Strings{"[PS] Save:\n SettingsSO"}));
}

// Drives Init, loading and saving through a component and engine events instead of direct calls.
class PersistantSaveInstanceTest : public PersistantSaveTest {
protected:
    // Awake is held back while the batch lives and runs when it is destroyed on return. The caller
    // therefore gets an instance that has already tried Init, and with an empty list that try does
    // not succeed.
    PersistantSaveInstance* AddInstance(std::vector<engine::DataAsset*> list) {
        auto* go = engine::GameObject::Create("PersistantSave");
        engine::AwakeBatch batch;  // fields are set before Awake, as a scene sets them
        auto* instance = go->AddComponent<PersistantSaveInstance>();
        instance->_objectsToPersist = std::move(list);
        instance->_hashSalt = kSalt;
        instance->_encryptKey = kKey;
        return instance;
    }
};

TEST_F(PersistantSaveInstanceTest, FirstLoadComesWithFocusAndTheLifeCycleSaves) {
    progress._diamonds = 8;
    StartProcess();
    PersistantSave::SaveAndWait();  // a save from an earlier run
    // From here the settings must come from the component, so the process is reset without
    // StartProcess.
    ResetProcess();
    progress._diamonds = 0;
    log.clear();

    AddInstance({&progress, &flags});
    EXPECT_TRUE(PersistantSaveInstance::initialized);
    EXPECT_TRUE(PersistantSaveInstance::useLoad);
    EXPECT_EQ(progress._diamonds, 0);  // the Init at creation loads nothing

    engine::Engine::SendFocus(true);
    EXPECT_EQ(progress._diamonds, 8);

    const std::pair<const char*, std::function<void()>> savers[] = {
        {"pause", [] { engine::Engine::SendPause(true); }},
        {"focus lost", [] { engine::Engine::SendFocus(false); }},
        {"quit", [] { engine::Engine::SendQuit(); }},
    };
    for (const auto& [name, send] : savers) {
        SCOPED_TRACE(name);
        // Each event gets a new value to write: 9, 10, then 11. If one of them did not save, the
        // file would still hold the value before it.
        ++progress._diamonds;
        send();
        PersistantSave::WaitForWrites();
        EXPECT_EQ(Stored(progress), progress.ToJson());
    }
}

TEST_F(PersistantSaveInstanceTest, InitRetriesOnEachFrameAndGivesUpAfter101Retries) {
    auto* instance = AddInstance({});
    // With an empty list each frame's retry fails. Filling the list is enough for the next frame
    // to succeed.
    for (int frame = 0; frame < 5; ++frame) engine::Engine::Tick(0.02f);
    EXPECT_FALSE(PersistantSaveInstance::initialized);
    instance->_objectsToPersist = {&flags};
    engine::Engine::Tick(0.02f);
    EXPECT_TRUE(PersistantSaveInstance::initialized);
    EXPECT_EQ(PersistantSave::DataCashe::objectsToPersist().size(), 1u);

    ResetProcess();
    AddInstance({});
    // 120 frames are more than the retries allowed, so the counter must stop at 101 and the error
    // must be logged once, not again on each later frame.
    for (int frame = 0; frame < 120; ++frame) engine::Engine::Tick(0.02f);
    EXPECT_EQ(PersistantSaveInstance::intTryCounter, 101);
    EXPECT_EQ(Lines(LogType::Error), (Strings{"[PS] Init failed"}));
}

}  // namespace
