/*
 * Tests saved games and achievements kept as files in a folder that some other tool may sync
 * between devices. The fixture wraps the asynchronous calls of IGameServices so that they read
 * like blocking ones: it sends the request, pumps until the callback has answered and returns what
 * arrived. A test usually signs in, opens a slot to get a handle, and passes that handle on to
 * read or commit. Other clients and sync conflicts are imitated by a second service on the same
 * folder, or by files written there directly.
 */
#include <sys/stat.h>
#include <fstream>

#include "services/common/Files.h"
#include "services/game_services/CloudFolderGameServices.h"
#include "services/game_services/SlotFile.h"
#include "tests/services/ServiceFixture.h"

namespace services::testing {
namespace {

using namespace std::chrono_literals;
using Status = SavedGameRequestStatus;
using engine::crypto::Bytes;

// Copies the characters one for one, without a terminator, so text can be compared with slot
// contents.
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

class GameServicesTest : public ServiceTest {
protected:
    // Builds the same folder path on each call, so two services made from it share their files, as
    // two devices on one synced folder would.
    ServiceSettings Settings() const {
        ServiceSettings s;
        s.cloudFolder = (dataDir / "synced").string();
        return s;
    }

    // Returns false both for a refused sign-in and for one that has not answered when pumping
    // gives up.
    bool SignIn(IGameServices& gs) {
        std::optional<bool> ok;
        gs.Authenticate([&](bool success) { ok = success; });
        PumpUntil([&] { return ok.has_value(); });
        return ok.value_or(false);
    }
    // The outer optional tells whether the callback has come, the inner one whether it carried a
    // handle. Without an answer the result is TimeoutError and no handle, so callers can compare
    // the status without checking for silence first.
    std::pair<Status, std::optional<SavedGameMetadata>> Open(IGameServices& gs, const std::string& name,
                                                            ConflictResolutionStrategy strategy = ConflictResolutionStrategy::UseLongestPlaytime) {
        std::optional<std::pair<Status, std::optional<SavedGameMetadata>>> answer;
        gs.OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork, strategy,
                                               [&](Status s, const std::optional<SavedGameMetadata>& m) { answer.emplace(s, m); });
        PumpUntil([&] { return answer.has_value(); });
        return answer.value_or(std::make_pair(Status::TimeoutError, std::nullopt));
    }
    // Same pattern as Open. Success with empty bytes means a slot without data, which differs from
    // having no bytes at all.
    std::pair<Status, std::optional<Bytes>> Read(IGameServices& gs, const SavedGameMetadata& slot) {
        std::optional<std::pair<Status, std::optional<Bytes>>> answer;
        gs.ReadBinaryData(slot, [&](Status s, const std::optional<Bytes>& b) { answer.emplace(s, b); });
        PumpUntil([&] { return answer.has_value(); });
        return answer.value_or(std::make_pair(Status::TimeoutError, std::nullopt));
    }
    // The description is fixed, so tests can look for that text after a commit. `played` is the
    // slot's total play time and not an addition: commits of 10 and then 12 minutes read back as
    // 12.
    std::pair<Status, std::optional<SavedGameMetadata>> Commit(IGameServices& gs, const SavedGameMetadata& slot,
                                                              const std::string& data, std::chrono::milliseconds played) {
        std::optional<std::pair<Status, std::optional<SavedGameMetadata>>> answer;
        gs.CommitUpdate(slot, {"Saved game at noon", played}, B(data),
                        [&](Status s, const std::optional<SavedGameMetadata>& m) { answer.emplace(s, m); });
        PumpUntil([&] { return answer.has_value(); });
        return answer.value_or(std::make_pair(Status::TimeoutError, std::nullopt));
    }
    // A copy of slot `name` as a folder sync would leave it.
    void WriteCopy(const std::string& file, const std::string& name, int64_t playedMs, const std::string& data,
                   int64_t modifiedMs = 1'700'000'000'000) {
        // The file name and the slot name inside it are given separately, since a sync tool
        // renames the file but leaves its contents alone. A failed ASSERT leaves only this helper;
        // the calling test runs on.
        ASSERT_TRUE(WriteFileAtomic(JoinPath(Settings().cloudFolder, file),
                                    WriteSlotFile({name, "copy", playedMs, modifiedMs, B(data)})));
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(dataDir / "synced" / file); }
};

TEST_F(GameServicesTest, SignedOutRequestsAnswerAuthenticationError) {
    CloudFolderGameServices gs(Settings());
    EXPECT_FALSE(gs.IsAuthenticated());
    EXPECT_EQ(Open(gs, "Save").first, Status::AuthenticationError);
    EXPECT_FALSE(Open(gs, "Save").second);
    // The handle is made by hand and marked open by its last field. A closed one gives
    // BadInputError when signed in, so this keeps the missing sign-in as the one thing wrong.
    EXPECT_EQ(Read(gs, {"Save", {}, {}, {}, true}).first, Status::AuthenticationError);
    std::optional<bool> ok;
    gs.IncrementAchievement("achievement_yeoman", 1, [&](bool s) { ok = s; });
    ASSERT_TRUE(PumpUntil([&] { return ok.has_value(); }));
    EXPECT_FALSE(*ok);
}

TEST_F(GameServicesTest, CommittedSlotReadsBackOnAnotherClient) {
    {
        CloudFolderGameServices gs(Settings());
        ASSERT_TRUE(SignIn(gs));
        const auto [status, slot] = Open(gs, "Save");
        ASSERT_EQ(status, Status::Success);
        EXPECT_EQ(slot->totalTimePlayed, 0ms);  // a slot never written opens empty
        const auto empty = Read(gs, *slot);
        EXPECT_EQ(empty.first, Status::Success);
        EXPECT_TRUE(empty.second && empty.second->empty());

        const auto first = Commit(gs, *slot, R"({"_lastLevel":3})", 10min);
        ASSERT_EQ(first.first, Status::Success);
        // Commits with the handle returned by the first commit, without opening the slot again: a
        // successful commit hands back one that is still open.
        const auto second = Commit(gs, *first.second, R"({"_lastLevel":4})", 12min);  // the handle is reused
        ASSERT_EQ(second.first, Status::Success);
        EXPECT_EQ(second.second->description, "Saved game at noon");
    }
    CloudFolderGameServices other(Settings());  // the same (synced) folder, a new process
    ASSERT_TRUE(SignIn(other));
    const auto [status, slot] = Open(other, "Save");
    ASSERT_EQ(status, Status::Success);
    EXPECT_EQ(slot->totalTimePlayed, 12min);
    EXPECT_EQ(slot->description, "Saved game at noon");
    // Allows a minute of slack between the commit and this check, enough to tell a real time stamp
    // from a default one.
    EXPECT_GT(slot->lastModifiedTimestamp, WallClock::now() - 1min);
    const auto read = Read(other, *slot);
    ASSERT_EQ(read.first, Status::Success);
    EXPECT_EQ(*read.second, B(R"({"_lastLevel":4})"));
}

TEST_F(GameServicesTest, ConflictingCopiesResolveByTheStrategy) {
    struct Case {
        ConflictResolutionStrategy strategy;
        std::string winner;
    };
    // Each copy is best by exactly one measure, so a mixed-up strategy picks a visibly wrong text.
    // "longer" has 1,200 s of play against 60 and 30, "newer" has the latest modification time,
    // and "own" leads in neither but has the plain file name.
    for (const Case& c : {Case{ConflictResolutionStrategy::UseLongestPlaytime, "longer"},
                          Case{ConflictResolutionStrategy::UseMostRecentlySaved, "newer"},
                          Case{ConflictResolutionStrategy::UseOriginal, "own"}}) {
        SCOPED_TRACE(c.winner);
        // Opening resolves the conflict on disk, so the copies must be laid out afresh for the
        // next strategy.
        std::filesystem::remove_all(Settings().cloudFolder);
        WriteCopy("Save.slot", "Save", 60'000, "own", 1'700'000'000'000);
        WriteCopy("Save (conflicted copy 2024-05-01).slot", "Save", 1'200'000, "longer", 1'600'000'000'000);
        WriteCopy("Save.sync-conflict-20240501-120000-ABC.slot", "Save", 30'000, "newer", 1'800'000'000'000);
        // Has the longest play time of all four files. If copies were matched by the prefix "Save"
        // alone, it would win the first case and be deleted.
        WriteCopy("Save_2.slot", "Save_2", 9'000'000, "another slot");
        CloudFolderGameServices gs(Settings());
        ASSERT_TRUE(SignIn(gs));
        const auto [status, slot] = Open(gs, "Save", c.strategy);
        ASSERT_EQ(status, Status::Success);
        // The handle from Open reads the winner's data, so resolving has to be complete before
        // Open answers.
        EXPECT_EQ(*Read(gs, *slot).second, B(c.winner));
        // The winner now stands under the slot's own name; the other copies are gone.
        EXPECT_TRUE(Exists("Save.slot"));
        EXPECT_FALSE(Exists("Save (conflicted copy 2024-05-01).slot"));
        EXPECT_FALSE(Exists("Save.sync-conflict-20240501-120000-ABC.slot"));
        EXPECT_TRUE(Exists("Save_2.slot"));
    }
}

TEST_F(GameServicesTest, ASlotThatDoesNotReadIsAFailureUnlessAReadableCopyExists) {
    std::filesystem::create_directories(Settings().cloudFolder);
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the slot is opened.
    std::ofstream(dataDir / "synced" / "Save.slot") << "not a slot {";
    CloudFolderGameServices gs(Settings());
    ASSERT_TRUE(SignIn(gs));
    const auto [status, slot] = Open(gs, "Save");
    EXPECT_EQ(status, Status::InternalError);
    EXPECT_FALSE(slot);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "is not a readable slot file"));
    EXPECT_TRUE(Exists("Save.slot"));  // left for the player to rescue

    // Base64 that does not decode is as bad as broken JSON.
    std::ofstream(dataDir / "synced" / "Save.slot", std::ios::trunc) << R"({"name":"Save","data":"@@@"})";
    EXPECT_EQ(Open(gs, "Save").first, Status::InternalError);

    // The slot's own file is still broken here. The readable copy beside it is enough for Open to
    // succeed, and its data is what Read returns.
    WriteCopy("Save (1).slot", "Save", 5'000, "rescued");
    const auto rescued = Open(gs, "Save");
    ASSERT_EQ(rescued.first, Status::Success);
    EXPECT_EQ(*Read(gs, *rescued.second).second, B("rescued"));
}

// A slot file replaced by something that never ends or never answers is refused at once, by name.
TEST_F(GameServicesTest, ASlotFileThatIsNotARegularFileOrIsHugeIsRefusedWithoutBlocking) {
    std::filesystem::create_directories(Settings().cloudFolder);
    const std::filesystem::path slot = dataDir / "synced" / "Save.slot";
    CloudFolderGameServices gs(Settings());
    ASSERT_TRUE(SignIn(gs));
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches an end,
    // so a plain read would hang on either. The last file is a regular one of 17 MiB, one more
    // than the limit of 16. The makers run one at a time inside the loop, since all three use the
    // same path.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(slot.c_str(), 0644), 0); }},
        {"symlink to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", slot); }},
        {"17 MiB", [&] { std::ofstream(slot, std::ios::binary) << std::string(17u << 20, ' '); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Clears the previous case's entry. For the symlink this removes the link and not its
        // target, and in the first round there is nothing to remove, which is no error.
        std::filesystem::remove(slot);
        make();
        const auto [status, opened] = Open(gs, "Save");
        // The exact status is left open, because the cases may be refused for different reasons;
        // what matters is that an answer comes and carries no handle.
        EXPECT_NE(status, Status::Success);
        EXPECT_FALSE(opened);
    }
    EXPECT_TRUE(Logged(engine::LogType::Warning, slot.string() + " is larger than 16 MiB"));
}

TEST_F(GameServicesTest, BadSlotNamesAndClosedHandlesAreBadInput) {
    CloudFolderGameServices gs(Settings());
    ASSERT_TRUE(SignIn(gs));
    // An empty name, two with a path separator and one with a leading dot: slot names become file
    // names, so these must not reach the folder.
    for (const char* name : {"", "../Save", "a/b", ".hidden"}) EXPECT_EQ(Open(gs, name).first, Status::BadInputError) << name;
    EXPECT_EQ(Read(gs, {"Save", {}, {}, {}, false}).first, Status::BadInputError);
    EXPECT_EQ(Commit(gs, {"Save", {}, {}, {}, false}, "x", 1s).first, Status::BadInputError);
}

TEST_F(GameServicesTest, AchievementsCountStepsAndKeepTheBestProgress) {
    CloudFolderGameServices gs(Settings());
    ASSERT_TRUE(SignIn(gs));
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    gs.IncrementAchievement("achievement_yeoman", 1, record);
    gs.IncrementAchievement("achievement_yeoman", 1, record);
    gs.IncrementAchievement("achievement_knight", 1, record);
    // A step count of zero answers false and changes nothing, so this achievement still has one
    // step when it is read back.
    gs.IncrementAchievement("achievement_knight", 0, record);  // refused
    gs.ReportProgress("achievement_first_steps", 100.0, record);
    // Reporting less than the stored progress is answered with true, but the achievement stays
    // unlocked at 100.
    gs.ReportProgress("achievement_first_steps", 20.0, record);  // never goes back
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 6; }));
    // Answers come in the order of the calls; the single false is the fourth, the increment by
    // zero.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, false, true, true}));

    CloudFolderGameServices other(Settings());  // stored beside the slots, read by another client
    ASSERT_TRUE(SignIn(other));
    std::optional<std::vector<AchievementState>> list;
    other.LoadAchievements([&](const std::vector<AchievementState>& l) { list = l; });
    ASSERT_TRUE(PumpUntil([&] { return list.has_value(); }));
    ASSERT_EQ(list->size(), 3u);
    // The list is ordered by id and not by first use: "achievement_yeoman" was touched first and
    // stands last, with 1 + 1 = 2 steps.
    EXPECT_EQ((*list)[0].id, "achievement_first_steps");
    EXPECT_TRUE((*list)[0].isUnlocked());
    EXPECT_EQ((*list)[1].id, "achievement_knight");
    EXPECT_EQ((*list)[1].currentSteps, 1);
    EXPECT_EQ((*list)[2].currentSteps, 2);
    EXPECT_TRUE(Exists("achievements.json"));
}

TEST_F(GameServicesTest, SignInFailsWhenTheFolderCannotBeWritten) {
    // A directory cannot be created beneath a regular file, so this fails whatever rights the user
    // running the tests has.
    ASSERT_TRUE(WriteFileAtomic((dataDir / "plain-file").string(), "x"));
    ServiceSettings s;
    s.cloudFolder = (dataDir / "plain-file" / "cloud").string();
    CloudFolderGameServices gs(s);
    EXPECT_FALSE(SignIn(gs));
    EXPECT_FALSE(gs.IsAuthenticated());
    EXPECT_TRUE(Logged(engine::LogType::Warning, "[GameServices] Sign-in failed"));

    // With default settings the folder is "cloud" inside the data folder. The service is not
    // signed in here; its path is known from construction.
    CloudFolderGameServices byDefault(ServiceSettings{});
    EXPECT_EQ(byDefault.folder(), (dataDir / "cloud").string());
}

}  // namespace
}  // namespace services::testing
