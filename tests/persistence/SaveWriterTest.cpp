// Saves off the frame: the snapshot is taken at once and the writer makes it durable later, in
// order, skipping what the disk already holds. Each case runs with both writers: the writer
// thread and the main-loop task of platforms without threads.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Support.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "persistence/AtomicFile.h"
#include "persistence/MissionSave.h"
#include "persistence/SaveFile.h"
#include "persistence/SaveWriter.h"

namespace {

using namespace Quarn::Utils::PersistantSave;
using test::Flags;
using test::Progress;
using Strings = std::vector<std::string>;

const std::string kKey = "wqxe7093PLMK2461";
constexpr int32_t kSalt = 861473;

enum class Backend { Thread, MainLoop };

class SaveWriterTest : public test::PersistenceTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        StartProcess();
    }
    void TearDown() override {
        StagedFile::SetStepHook(nullptr);
        ResetProcess();
        PersistenceTest::TearDown();
    }
    void StartProcess() {
        ResetProcess();
        PersistantSave::UseWriter(GetParam() == Backend::Thread ? MakeThreadSaveWriter() : MakeMainLoopSaveWriter());
        PersistantSave::Init(kSalt, kKey, "PersistantSave", {&progress, &flags});
        PersistantSaveInstance::useLoad = true;
        test::LoadAndWait();  // a first start: both pairs written from memory
    }
    // The files each save stages, counted as the writer stages them.
    void CountWrites() {
        StagedFile::SetStepHook([this](CommitStep step, const test::fs::path& file) {
            if (step == CommitStep::Staged) {
                std::lock_guard lock(mutex);
                written.push_back(file.filename().string());
            }
            return true;
        });
    }
    Strings Written() {
        std::lock_guard lock(mutex);
        return written;
    }
    std::string Stored(const engine::DataAsset& a) const {
        return SaveFile::Read(PersistantSave::GetPersistantPath(a), kKey).value_or("<none>");
    }

    Progress progress;
    Flags flags;
    std::mutex mutex;
    Strings written;
};

TEST_P(SaveWriterTest, SavesAreWrittenInOrderAndToldOnTheMainThreadOnceWritten) {
    std::vector<int> told;
    for (int diamonds : {1, 2, 3}) {
        progress._diamonds = diamonds;
        PersistantSave::SaveToPersistant([&, diamonds](bool written) {
            EXPECT_TRUE(engine::MainThread::IsMainThread());
            EXPECT_TRUE(written);
            // This save, or one after it, is on disk when it is told.
            const std::string stored = Stored(progress);
            const std::size_t at = stored.find("\"_diamonds\":");
            ASSERT_NE(at, std::string::npos);
            EXPECT_GE(std::stoi(stored.substr(at + 12)), diamonds);
            told.push_back(diamonds);
        });
    }
    progress._diamonds = 99;  // after the snapshots: no save holds it
    EXPECT_TRUE(PersistantSave::WaitForWrites());
    EXPECT_EQ(told, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(Stored(progress).find("\"_diamonds\":3"), std::string::npos);
    EXPECT_FALSE(PersistantSave::Writing());
}

TEST_P(SaveWriterTest, UnchangedAssetsAreNotWrittenAgainAndAChangedOneKeepsItsPreviousGeneration) {
    CountWrites();
    PersistantSave::SaveAndWait();
    EXPECT_TRUE(Written().empty()) << "both pairs hold what memory holds";

    const std::string before = Stored(progress);
    progress._diamonds = 40;
    PersistantSave::SaveAndWait();
    EXPECT_EQ(Written(), (Strings{"PlayerDataSO.pso", "PlayerDataSO.pso.hash"}));
    const test::fs::path data = PersistantSave::GetPersistantPath(progress);
    EXPECT_EQ(SaveFile::Read(data.string() + ".prev", kKey).value_or("<none>"), before);

    // A file changed behind the game's back is not what was written: the next load reads it,
    // and a save of other text goes through.
    written.clear();
    flags.music = !flags.music;
    PersistantSave::SaveAndWait();
    EXPECT_EQ(Written(), (Strings{"SettingsSO.pso", "SettingsSO.pso.hash"}));
}

TEST_P(SaveWriterTest, AFailedWriteIsToldAndTheNextSaveWritesAgain) {
    StagedFile::SetStepHook([](CommitStep step, const test::fs::path& file) {
        return !(step == CommitStep::BeforeRename && file.filename() == "PlayerDataSO.pso");
    });
    progress._diamonds = 5;
    bool told = true;
    PersistantSave::SaveToPersistant([&](bool written) { told = written; });
    EXPECT_FALSE(PersistantSave::WaitForWrites());
    EXPECT_FALSE(told);
    EXPECT_EQ(Lines(engine::LogType::Error).size(), 1u);

    CountWrites();
    PersistantSave::SaveAndWait();
    EXPECT_EQ(Written(), (Strings{"PlayerDataSO.pso", "PlayerDataSO.pso.hash"}));
    EXPECT_EQ(Stored(progress), progress.ToJson());
}

// The frame never waits for the disk: with the writer held inside a write, a save returns, and
// so does the next, queued behind it.
class SaveWriterThreadTest : public test::PersistenceTest {};

TEST_F(SaveWriterThreadTest, ASaveReturnsWhileTheWriterIsStillWritingAndALoadWaitsForIt) {
    ResetProcess();
    Progress progress;
    PersistantSave::UseWriter(MakeThreadSaveWriter());
    PersistantSave::Init(kSalt, kKey, "PersistantSave", {&progress});

    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false, release = false;
    StagedFile::SetStepHook([&](CommitStep step, const test::fs::path&) {
        if (step != CommitStep::Staged) return true;
        std::unique_lock lock(mutex);
        inside = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        return true;
    });
    progress._diamonds = 1;
    PersistantSave::SaveToPersistant();
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return inside; });
    }
    progress._diamonds = 2;
    PersistantSave::SaveToPersistant();  // returns with the writer still held
    EXPECT_TRUE(PersistantSave::Writing());
    // A load now would read files older than memory: it waits for the writer instead.
    PersistantSaveInstance::useLoad = true;
    log.clear();
    PersistantSave::LoadFromPersistant();
    EXPECT_TRUE(Lines(engine::LogType::Log, "[PS] Load").empty());
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();
    EXPECT_TRUE(PersistantSave::WaitForWrites());
    StagedFile::SetStepHook(nullptr);
    EXPECT_EQ(Lines(engine::LogType::Log, "[PS] Load:"), (Strings{"[PS] Load:\n PlayerDataSO"}));
    EXPECT_EQ(progress._diamonds, 2);
    EXPECT_NE(SaveFile::Read(PersistantSave::GetPersistantPath(progress), kKey).value_or("").find("\"_diamonds\":2"),
              std::string::npos);
    ResetProcess();
}

class QuitTest : public SaveWriterTest {
protected:
    PersistantSaveInstance* AddInstance() {
        auto* go = engine::GameObject::Create("PersistantSave");
        engine::AwakeBatch batch;
        auto* instance = go->AddComponent<PersistantSaveInstance>();
        instance->_objectsToPersist = {&progress, &flags};
        instance->_hashSalt = kSalt;
        instance->_encryptKey = kKey;
        return instance;
    }
};

// The engine's quit sends the quit, then disables and destroys every object: one save of the
// changed asset, on disk when the quit returns.
TEST_P(QuitTest, AQuitWritesOnceOnlyTheChangedAssetsAndWaitsForTheWriter) {
    PersistantSaveInstance::ResetForTests();
    AddInstance();
    engine::Engine::SendFocus(true);
    CountWrites();
    progress._diamonds = 12;
    engine::Engine::SendQuit();
    EXPECT_FALSE(PersistantSave::Writing()) << "the quit waits for the writer";
    EXPECT_EQ(Stored(progress), progress.ToJson());
    engine::GameObject::DestroyImmediate(engine::GameObject::Find("PersistantSave"));
    EXPECT_EQ(Written(), (Strings{"PlayerDataSO.pso", "PlayerDataSO.pso.hash"}));
}

TEST_P(QuitTest, ADestructionWithoutAQuitSavesAndWaits) {
    PersistantSaveInstance::ResetForTests();
    AddInstance();
    engine::Engine::SendFocus(true);
    progress._diamonds = 13;
    engine::GameObject::DestroyImmediate(engine::GameObject::Find("PersistantSave"));
    EXPECT_FALSE(PersistantSave::Writing());
    EXPECT_EQ(Stored(progress), progress.ToJson());
}

// The saved mission goes through the same writer: its changes return at once, reach the disk
// in the order they were asked for, and a read in between gives what the pair will hold.
TEST_P(SaveWriterTest, TheSavedMissionIsWrittenInOrderOffTheFrameAndAReadSeesTheNewest) {
    std::string fault;
    const auto Read = [&fault] { return MissionSave::Read(fault).value_or("<none>"); };
    CountWrites();
    MissionSave::Save(R"({"year":1})");
    MissionSave::Remove();
    MissionSave::Save(R"({"year":2})");
    MissionSave::Save(R"({"year":3})");
    EXPECT_EQ(Read(), R"({"year":3})") << "newer than the files, without waiting";
    ASSERT_TRUE(PersistantSave::WaitForWrites());
    EXPECT_EQ(Read(), R"({"year":3})") << "read back from the pair";
    EXPECT_EQ(fault, "");
    EXPECT_EQ(Written().size(), 6u) << "three pairs written, in order";

    MissionSave::Save(R"({"year":3})");
    ASSERT_TRUE(PersistantSave::WaitForWrites());
    EXPECT_EQ(Written().size(), 6u) << "an unchanged record is not written again";

    // A write that fails halfway leaves the old pair whole, and the same record is tried again.
    StagedFile::SetStepHook([](CommitStep step, const test::fs::path& file) {
        return !(step == CommitStep::Staged && file.extension() == ".hash");
    });
    MissionSave::Save(R"({"year":4})");
    PersistantSave::WaitForWrites();
    EXPECT_EQ(Read(), R"({"year":3})");
    EXPECT_EQ(Lines(engine::LogType::Error, "[PS] The mission is not saved.").size(), 1u);
    CountWrites();
    MissionSave::Save(R"({"year":4})");
    ASSERT_TRUE(PersistantSave::WaitForWrites());
    EXPECT_EQ(Read(), R"({"year":4})");

    MissionSave::Remove();
    EXPECT_EQ(Read(), "<none>");
    ASSERT_TRUE(PersistantSave::WaitForWrites());
    EXPECT_FALSE(test::fs::exists(MissionSave::DataPath()));
    EXPECT_FALSE(test::fs::exists(MissionSave::HashPath()));
}

// A record whose text is dear to make hands over its maker: the writer makes the text once, off
// the frame where there is a thread, a read before that makes it at once, and the writer does
// not write again a text the pair already holds.
TEST_P(SaveWriterTest, ARecordsTextIsMadeOnceOffTheFrameAndAnUnchangedOneIsNotWrittenAgain) {
    const std::thread::id frame = std::this_thread::get_id();
    std::atomic<int> made{0}, onFrame{0};
    const auto record = [&](std::string text) {
        return std::function<std::string()>([&, text] {
            ++made;
            if (std::this_thread::get_id() == frame) ++onFrame;
            return text;
        });
    };
    std::string fault;
    CountWrites();
    MissionSave::Save(record(R"({"year":5})"));
    ASSERT_TRUE(PersistantSave::WaitForWrites());
    EXPECT_EQ(Written().size(), 2u);
    MissionSave::Save(record(R"({"year":5})"));
    ASSERT_TRUE(PersistantSave::WaitForWrites());
    EXPECT_EQ(Written().size(), 2u) << "the same text is not written again";
    EXPECT_EQ(made, 2);
    if (GetParam() == Backend::Thread) {
        EXPECT_EQ(onFrame, 0) << "made by the writer";
    }

    MissionSave::Save(record(R"({"year":6})"));
    MissionSave::Save(record(R"({"year":7})"));
    EXPECT_EQ(MissionSave::Read(fault).value_or("<none>"), R"({"year":7})") << "newer than the files, without waiting";
    ASSERT_TRUE(PersistantSave::WaitForWrites());
    EXPECT_EQ(made, 4) << "each text made once";
    EXPECT_EQ(Written().size(), 6u);
    EXPECT_EQ(MissionSave::Read(fault).value_or("<none>"), R"({"year":7})");
    EXPECT_EQ(fault, "");
}

// With the writer held inside a write, the mission's save returns; the end of the process
// (the writer ended, as the game's teardown ends it) leaves the newest record on disk.
TEST_F(SaveWriterThreadTest, TheMissionSaveReturnsWhileTheWriterWritesAndTheEndLeavesTheNewest) {
    ResetProcess();
    PersistantSave::UseWriter(MakeThreadSaveWriter());
    PersistantSave::Init(kSalt, kKey, "PersistantSave", {});
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false, release = false;
    StagedFile::SetStepHook([&](CommitStep step, const test::fs::path&) {
        if (step != CommitStep::Staged) return true;
        std::unique_lock lock(mutex);
        inside = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        return true;
    });
    MissionSave::Save(R"({"year":7})");
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return inside; });
    }
    MissionSave::Save(R"({"year":8})");  // returns with the writer still held
    EXPECT_TRUE(PersistantSave::Writing());
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();
    EXPECT_TRUE(PersistantSave::EndWriter());
    StagedFile::SetStepHook(nullptr);
    ResetProcess();  // a new process reads what the last one left
    PersistantSave::Init(kSalt, kKey, "PersistantSave", {});
    std::string fault;
    EXPECT_EQ(MissionSave::Read(fault).value_or("<none>"), R"({"year":8})");
    EXPECT_EQ(fault, "");
    ResetProcess();
}

const auto kBackends = ::testing::Values(Backend::Thread, Backend::MainLoop);
std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Thread ? "Thread" : "MainLoop";
}
INSTANTIATE_TEST_SUITE_P(Writers, SaveWriterTest, kBackends, BackendName);
INSTANTIATE_TEST_SUITE_P(Writers, QuitTest, kBackends, BackendName);

}  // namespace
