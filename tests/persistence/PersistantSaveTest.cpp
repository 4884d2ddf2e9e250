#include <gtest/gtest.h>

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
constexpr int32_t kSalt = 861473;

class PersistantSaveTest : public test::PersistenceTest {
protected:
    // One run of the game: the settings handed in once and loading switched on.
    void StartProcess(int32_t salt = kSalt, const std::string& key = kKey) {
        ResetProcess();
        log.clear();
        PersistantSave::Init(salt, key, "PersistantSave", {&progress, &flags});
        PersistantSaveInstance::useLoad = true;
    }
    test::fs::path Folder() const { return root / "PersistantSave"; }
    test::fs::path DataFile(const engine::DataAsset& a) const { return PersistantSave::GetPersistantPath(a); }
    test::fs::path HashFile(const engine::DataAsset& a) const { return PersistantSave::GetPersistantPathHash(a); }
    std::string Stored(const engine::DataAsset& a, const std::string& key = kKey) const {
        return SaveFile::Read(DataFile(a), key).value_or("<none>");
    }

    Progress progress;
    Flags flags;
};

TEST_F(PersistantSaveTest, FirstStartCreatesTheFolderAndWritesBothFilesFromMemory) {
    ASSERT_FALSE(test::fs::exists(root));
    progress._diamonds = 30;
    StartProcess();
    PersistantSave::LoadFromPersistant();

    EXPECT_TRUE(test::fs::is_directory(Folder()));
    EXPECT_EQ(DataFile(progress), Folder() / "PlayerDataSO.pso");
    EXPECT_EQ(HashFile(flags), Folder() / "SettingsSO.pso.hash");
    EXPECT_EQ(Stored(progress), progress.ToJson());
    EXPECT_EQ(Stored(flags), flags.ToJson());
    EXPECT_EQ(SaveFile::Read(HashFile(progress), kKey), SaveDigest::FileText(progress.ToJson(), kSalt));
    EXPECT_TRUE(Lines(LogType::Log, "[PS] Load:").empty());
    EXPECT_EQ(Lines(LogType::Log, "[PS] Save:"), (Strings{"[PS] Save:\n PlayerDataSO", "[PS] Save:\n SettingsSO"}));
    EXPECT_EQ(progress.loadedCalls, 0);
}

TEST_F(PersistantSaveTest, SecondLoadInARowIsNotNecessaryAndLeavesMemoryAlone) {
    progress._diamonds = 12;
    flags.music = true;
    StartProcess();
    PersistantSave::SaveToPersistant();

    StartProcess();
    progress._diamonds = 0;
    flags.music = false;
    PersistantSave::LoadFromPersistant();
    EXPECT_EQ(progress._diamonds, 12);
    EXPECT_TRUE(flags.music);
    EXPECT_EQ(progress.loadedCalls, 1);
    EXPECT_EQ(Lines(LogType::Log, "[PS] Load:"), (Strings{"[PS] Load:\n PlayerDataSO", "[PS] Load:\n SettingsSO"}));

    progress._diamonds = 99;
    log.clear();
    PersistantSave::LoadFromPersistant();
    EXPECT_EQ(Lines(LogType::Log, "[PS] Load"),
              (Strings{"[PS] Load not necessary for:\n PlayerDataSO", "[PS] Load not necessary for:\n SettingsSO"}));
    EXPECT_EQ(progress._diamonds, 99);
    EXPECT_EQ(progress.loadedCalls, 1);
}

TEST_F(PersistantSaveTest, LoadAfterASaveReadsTheFilesAgainAndRunsOnLoadAgain) {
    StartProcess();
    PersistantSave::SaveToPersistant();
    PersistantSave::LoadFromPersistant();
    ASSERT_EQ(progress.loadedCalls, 1);

    progress._diamonds = 250;
    progress.userCardData = {{1, 3, 2}};
    PersistantSave::SaveToPersistant();
    progress._diamonds = 0;
    progress.userCardData.clear();
    PersistantSave::LoadFromPersistant();
    EXPECT_EQ(progress._diamonds, 250);
    ASSERT_EQ(progress.userCardData.size(), 1u);
    EXPECT_EQ(progress.userCardData[0].level, 2);
    EXPECT_EQ(progress.loadedCalls, 2);
}

TEST_F(PersistantSaveTest, ADigestFromAnotherSaltFailsTheCheckAndTheFilesAreRewritten) {
    progress._diamonds = 5;
    StartProcess(/*salt=*/1);
    PersistantSave::SaveToPersistant();

    progress._diamonds = 7;  // the state in memory when the other build starts
    StartProcess(/*salt=*/2);
    PersistantSave::LoadFromPersistant();
    EXPECT_EQ(Lines(LogType::Error, "[PS] Load failed. Invalid file:"),
              (Strings{"[PS] Load failed. Invalid file:\n PlayerDataSO", "[PS] Load failed. Invalid file:\n SettingsSO"}));
    EXPECT_EQ(progress._diamonds, 7);

    StartProcess(/*salt=*/2);
    progress._diamonds = 0;
    PersistantSave::LoadFromPersistant();
    EXPECT_EQ(progress._diamonds, 7);
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

TEST_F(PersistantSaveTest, AByteChangedInTheJsonIsRefusedAndReplacedFromMemory) {
    progress._diamonds = 5;
    flags.effect = true;
    StartProcess();
    PersistantSave::SaveToPersistant();

    // A player "gives" themselves diamonds, enciphering the edited text with the right key.
    std::string json = Stored(progress);
    json.replace(json.find("\"_diamonds\":5"), 13, "\"_diamonds\":9");
    test::WriteAll(DataFile(progress), SaveFile::Bytes(json, kKey));

    progress._diamonds = 5;
    flags.effect = false;
    StartProcess();
    PersistantSave::LoadFromPersistant();
    EXPECT_EQ(Lines(LogType::Error), (Strings{"[PS] Load failed. Invalid file:\n PlayerDataSO"}));
    EXPECT_EQ(progress._diamonds, 5);
    EXPECT_EQ(progress.loadedCalls, 0);
    EXPECT_EQ(Stored(progress), progress.ToJson());
    EXPECT_EQ(SaveFile::Read(HashFile(progress), kKey), SaveDigest::FileText(progress.ToJson(), kSalt));
    EXPECT_TRUE(flags.effect);  // the next asset still loads
}

// A file that cannot be read back ends the load pass: the error is logged, later assets are not
// loaded, the files are left as they are and nothing in memory changes.
TEST_F(PersistantSaveTest, AnUnreadableFileEndsTheLoadPassAndLeavesFilesAndMemoryAlone) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::string key = kKey;
    };
    const std::string wrongType = R"({"_lastLevel":3,"_diamonds":"many"})";
    const Case cases[] = {
        {"truncated record", [this] {
             const std::string bytes = test::ReadAll(DataFile(progress));
             test::WriteAll(DataFile(progress), bytes.substr(0, bytes.size() / 2));
         }},
        {"text that is not Base64", [this] {
             test::WriteAll(DataFile(progress), StringRecord::Write("{\"_diamonds\":1000000}"));
         }},
        {"wrong key", [] {}, "0123456789abcdef"},
        {"digest that is not a number", [this] {
             test::WriteAll(HashFile(progress), SaveFile::Bytes("12ab", kKey));
         }},
        {"valid digest over JSON of the wrong shape", [this, wrongType] {
             test::WriteAll(DataFile(progress), SaveFile::Bytes(wrongType, kKey));
             test::WriteAll(HashFile(progress), SaveFile::Bytes(SaveDigest::FileText(wrongType, kSalt), kKey));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::fs::remove_all(root);
        progress = Progress();
        flags = Flags();
        progress._diamonds = 40;
        flags.music = true;
        StartProcess();
        PersistantSave::SaveToPersistant();
        c.damage();
        const std::string dataBytes = test::ReadAll(DataFile(progress));
        const std::string hashBytes = test::ReadAll(HashFile(progress));

        progress._diamonds = 41;
        flags.music = false;
        StartProcess(kSalt, c.key);
        PersistantSave::LoadFromPersistant();

        const Strings errors = Lines(LogType::Exception);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("PlayerDataSO.pso"), std::string::npos) << errors[0];
        EXPECT_EQ(errors[0].find(c.key), std::string::npos) << "the key must never be logged";
        EXPECT_EQ(progress._diamonds, 41);
        EXPECT_EQ(progress._lastLevel, 0);
        EXPECT_FALSE(flags.music);  // not loaded in this pass
        EXPECT_TRUE(Lines(LogType::Log, "[PS] Save:").empty());
        EXPECT_EQ(test::ReadAll(DataFile(progress)), dataBytes);
        EXPECT_EQ(test::ReadAll(HashFile(progress)), hashBytes);

        // The next save rewrites them from memory, and they read again.
        PersistantSave::SaveToPersistant();
        progress._diamonds = 0;
        PersistantSave::LoadFromPersistant();
        EXPECT_EQ(progress._diamonds, 41);
    }
}

TEST_F(PersistantSaveTest, TheFirstSettingsHandedInStayForTheProcess) {
    Flags other("Other");
    PersistantSave::Init(1, kKey, "PersistantSave", {&progress});
    PersistantSave::Init(2, "0123456789abcdef", "Elsewhere", {&other, &flags});
    EXPECT_TRUE(PersistantSave::DataCashe::initialized());
    EXPECT_EQ(PersistantSave::DataCashe::hashSalt(), 1);
    EXPECT_EQ(PersistantSave::DataCashe::key(), kKey);
    EXPECT_EQ(PersistantSave::DataCashe::inPersistantPath(), "PersistantSave");
    EXPECT_EQ(PersistantSave::DataCashe::objectsToPersist(), (std::vector<engine::DataAsset*>{&progress}));
}

TEST_F(PersistantSaveTest, SavingSkipsAMissingAssetWithAWarning) {
    ResetProcess();
    PersistantSave::Init(kSalt, kKey, "PersistantSave", {nullptr, &flags});
    PersistantSave::SaveToPersistant();
    EXPECT_EQ(Lines(LogType::Warning), (Strings{"[PS] Saving failed. Object[0] is null"}));
    EXPECT_TRUE(test::fs::exists(DataFile(flags)));
}

TEST_F(PersistantSaveTest, AFailedWriteLogsOneErrorAndKeepsThePreviousFiles) {
    progress._diamonds = 3;
    StartProcess();
    PersistantSave::SaveToPersistant();
    const std::string dataBefore = test::ReadAll(DataFile(progress));
    const std::string hashBefore = test::ReadAll(HashFile(progress));

    // Something in the way of the temporary file: the write cannot even start.
    test::fs::create_directory(StagedFile::TempPath(HashFile(progress)));
    progress._diamonds = 4;
    log.clear();
    PersistantSave::SaveToPersistant();
    const Strings errors = Lines(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(HashFile(progress).string()), std::string::npos) << errors[0];
    EXPECT_EQ(test::ReadAll(DataFile(progress)), dataBefore);  // the pair stays consistent
    EXPECT_EQ(test::ReadAll(HashFile(progress)), hashBefore);
    EXPECT_FALSE(test::fs::exists(StagedFile::TempPath(DataFile(progress))));
    EXPECT_EQ(Lines(LogType::Log, "[PS] Save:"), (Strings{"[PS] Save:\n SettingsSO"}));
}

TEST_F(PersistantSaveTest, ACrashBetweenWriteAndRenameLeavesTheOldSaveReadable) {
    progress._diamonds = 100;
    StartProcess();
    PersistantSave::SaveToPersistant();

    EXPECT_EXIT(
        {
            StagedFile::SetBeforeRenameHook([](const test::fs::path&) { std::_Exit(0); });
            progress._diamonds = 1;
            PersistantSave::SaveToPersistant();
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(test::fs::exists(StagedFile::TempPath(DataFile(progress))));

    progress._diamonds = 0;
    StartProcess();
    PersistantSave::LoadFromPersistant();
    EXPECT_EQ(progress._diamonds, 100);
    EXPECT_TRUE(Lines(LogType::Error).empty());

    progress._diamonds = 2;  // the next save goes through over the leftover
    PersistantSave::SaveToPersistant();
    EXPECT_FALSE(test::fs::exists(StagedFile::TempPath(DataFile(progress))));
    EXPECT_EQ(Stored(progress), progress.ToJson());
}

class PersistantSaveInstanceTest : public PersistantSaveTest {
protected:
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
    PersistantSave::SaveToPersistant();  // a save from an earlier run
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
        {"destroy", [] { engine::GameObject::DestroyImmediate(engine::GameObject::Find("PersistantSave")); }},
    };
    for (const auto& [name, send] : savers) {
        SCOPED_TRACE(name);
        ++progress._diamonds;
        send();
        EXPECT_EQ(Stored(progress), progress.ToJson());
    }
}

TEST_F(PersistantSaveInstanceTest, InitRetriesOnEachFrameAndGivesUpAfter101Retries) {
    auto* instance = AddInstance({});
    for (int frame = 0; frame < 5; ++frame) engine::Engine::Tick(0.02f);
    EXPECT_FALSE(PersistantSaveInstance::initialized);
    instance->_objectsToPersist = {&flags};
    engine::Engine::Tick(0.02f);
    EXPECT_TRUE(PersistantSaveInstance::initialized);
    EXPECT_EQ(PersistantSave::DataCashe::objectsToPersist().size(), 1u);

    ResetProcess();
    AddInstance({});
    for (int frame = 0; frame < 120; ++frame) engine::Engine::Tick(0.02f);
    EXPECT_EQ(PersistantSaveInstance::intTryCounter, 101);
    EXPECT_EQ(Lines(LogType::Error), (Strings{"[PS] Init failed"}));
}

}  // namespace
