// Input from outside the game (a download, the data folder, a path on the command line) that is
// built to crash or hang it: a document nested 100,000 deep, and a FIFO, /dev/zero or a folder in
// place of a file. Each door refuses it with one line and the game goes on.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "app/Cli.h"
#include "balance/AssetsFolder.h"
#include "balance/BalanceLoader.h"
#include "persistence/GameSettings.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"
#include "services/common/Files.h"
#include "services/purchasing/Receipt.h"
#include "services/purchasing/ReceiptKeys.h"
#include "services/purchasing/SandboxLedger.h"
#include "services/common/Worker.h"
#include "services/remote_config/ConfigDownload.h"
#include "tests/persistence/Support.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using Quarn::Utils::PersistantSave::PersistantSave;
using Quarn::Utils::PersistantSave::PersistantSaveInstance;
using Quarn::Utils::PersistantSave::SaveDigest;
using Quarn::Utils::PersistantSave::SaveFile;

// About 200 KB: an object whose one member is 100,000 nested lists.
std::string Nested() {
    // Each bracket opened is closed again, so the text is well-formed JSON and its depth is the
    // only ground for refusing it. The length is 5 + 200,000 + 1 = 200,006 bytes.
    constexpr std::size_t depth = 100'000;
    return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// The doors are checked for this same wording, in a log entry, a fetch message or the printed
// output, so changing it in the parser means changing it here.
constexpr const char* kRefusal = "nested deeper than 64 levels";

class OutsideInput : public test::PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        fs::create_directories(root);
    }
    // Returns the full path, so that a call can stand directly as an argument where a file name is
    // expected.
    std::string Write(const std::string& name, const std::string& text) const {
        test::WriteAll(root / name, text);
        return (root / name).string();
    }
    // Searches everything logged since the last clear. The tests therefore clear the log between
    // doors; otherwise the refusal from one door would satisfy the check for the next.
    bool Logged(LogType type, const std::string& part) const {
        for (const auto& entry : log)
            if (entry.type == type && entry.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Runs the command line inside this process and returns its exit code. Both streams end up in
    // out, stdout first, so a check need not know which one carried the message; each run replaces
    // the text of the one before.
    int Run(std::vector<std::string> args) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int code = app::RunCli(args);
        out = ::testing::internal::GetCapturedStdout();
        out += ::testing::internal::GetCapturedStderr();
        return code;
    }
    std::string out;
};

TEST_F(OutsideInput, ADeeplyNestedDocumentIsRefusedAtEveryDoor) {
    const std::string nested = Nested();
    ASSERT_GT(nested.size(), 190'000u);

    // The remote configuration, as fetched, and one of its documents as the loader reads it.
    services::FetchOutcome fetched;
    {
        // The callback writes to fetched by reference, so fetched is declared outside this block
        // and outlives the worker. WaitIdle has to come before the result is read.
        services::Worker worker("OutsideInput");
        services::DownloadConfig(worker, "file://" + Write("remote.json", nested), std::chrono::seconds(5),
                                 [&fetched](services::FetchOutcome outcome) { fetched = std::move(outcome); });
        worker.WaitIdle();
    }
    EXPECT_FALSE(fetched.success);
    EXPECT_NE(fetched.message.find(kRefusal), std::string::npos) << fetched.message;
    BalanceLoader loader;
    // Only BoostConfig is given the nested text; every other key gets an empty string.
    loader.remoteValue = [&](const std::string& key) { return key == "BoostConfig" ? nested : std::string(); };
    loader.LoadConfigs();
    // One check finds the document named as skipped, the next finds the reason.
    EXPECT_TRUE(Logged(LogType::Error, "[BalanceLoader] Document \"BoostConfig\" skipped")) << kRefusal;
    EXPECT_TRUE(Logged(LogType::Error, kRefusal));
    log.clear();

    // settings.json in the data folder: the shipped settings stay.
    Write("settings.json", nested);
    // The reference is loaded without the data folder; the load that meets the nested file must
    // end with the same encryptKey.
    const GameSettings shipped = GameSettings::Load(AssetsFolder(), "");
    EXPECT_EQ(GameSettings::Load(AssetsFolder(), root).encryptKey, shipped.encryptKey);
    EXPECT_TRUE(Logged(LogType::Error, "[Settings] ")) << kRefusal;
    EXPECT_TRUE(Logged(LogType::Error, kRefusal));
    // Removed so that the doors tried later in this folder do not meet it.
    fs::remove(root / "settings.json");
    log.clear();

    // The sandbox store's ledger, and a receipt inside a ledger that reads.
    services::SandboxLedger ledger(Write(services::SandboxLedger::kFileName, nested));
    // An unreadable ledger starts with no entries, and it is reported as a warning where the doors
    // above log an error.
    EXPECT_TRUE(ledger.entries().empty());
    EXPECT_TRUE(Logged(LogType::Warning, kRefusal));
    std::string error;
    // A real key pair is made first, so that the receipt is checked against a usable public key.
    const auto key = services::ReceiptSigningKey::LoadOrCreate(root.string(), error);
    ASSERT_TRUE(key) << error;
    EXPECT_FALSE(services::VerifyReceipt(nested, key->PublicKeyPem()));

    // A save pair whose digest matches its nested text.
    test::Progress progress;
    // A value set before the load; finding 40 again afterwards shows that the refused save left
    // the object in memory as it was.
    progress._diamonds = 40;
    ResetProcess();
    PersistantSave::Init(861473, "wqxe7093PLMK2461", "PersistantSave", {&progress});
    PersistantSaveInstance::useLoad = true;
    fs::create_directories(root / "PersistantSave");
    // Both files are built with the same number and string that Init received, and the digest is
    // taken over the nested text itself. The pair therefore matches, and the refusal has to come
    // from the nesting.
    test::WriteAll(PersistantSave::GetPersistantPath(progress), SaveFile::Bytes(nested, "wqxe7093PLMK2461"));
    test::WriteAll(PersistantSave::GetPersistantPathHash(progress),
                   SaveFile::Bytes(SaveDigest::FileText(nested, 861473), "wqxe7093PLMK2461"));
    log.clear();
    PersistantSave::LoadFromPersistant();
    EXPECT_EQ(progress._diamonds, 40);
    EXPECT_TRUE(Logged(LogType::Error, kRefusal));

    // The command line's documents.
    EXPECT_EQ(Run({"sim", "--mission", "1", "--profile", Write("profile.json", nested)}), 2);
    EXPECT_NE(out.find(kRefusal), std::string::npos) << out;
    EXPECT_EQ(Run({"check-balance", "--remote", Write("remote.json", nested)}), 1);
    EXPECT_NE(out.find(kRefusal), std::string::npos) << out;
    // Dump turns the nested text into one escaped string, so the outer document is only one level
    // deep and parses. The depth shows up only when the string under BoostConfig is parsed in its
    // turn, which is why the message names that key.
    const std::string inner = engine::json::Dump(engine::json::Json{{"BoostConfig", nested}});
    EXPECT_EQ(Run({"check-balance", "--remote", Write("remote.json", inner)}), 1);
    EXPECT_NE(out.find("remote.json[BoostConfig]: not JSON: " + std::string(kRefusal)), std::string::npos) << out;
}

// What stands in place of a file the game reads or appends to.
struct Impostor {
    const char* name;
    // Needs a free name: mkfifo and create_symlink both fail if something already stands at the
    // path.
    std::function<void(const fs::path&)> make;
    // The end of the expected message, after the path and a space.
    const char* line;
};
// Opening a FIFO normally blocks until the other end is opened, and reading /dev/zero never
// reaches an end, so a door has to look at the file's type before it opens or reads it.
const Impostor kImpostors[] = {
    {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is not a regular file"},
    {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is not a regular file"},
    {"folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a file"},
};

TEST_F(OutsideInput, AFifoADeviceOrAFolderInPlaceOfAFileIsRefusedWithoutWaiting) {
    const fs::path assets = root / "assets";
    for (const Impostor& impostor : kImpostors) {
        SCOPED_TRACE(impostor.name);
        const fs::path settings = root / "settings.json";
        // remove_all deletes a symlink itself and not what it points to, so /dev/zero is
        // untouched.
        fs::remove_all(settings);
        impostor.make(settings);
        log.clear();
        const GameSettings shipped = GameSettings::Load(AssetsFolder(), "");
        EXPECT_EQ(GameSettings::Load(AssetsFolder(), root).encryptKey, shipped.encryptKey);
        EXPECT_TRUE(Logged(LogType::Error, settings.string() + " " + impostor.line));
        fs::remove_all(settings);

        // The writing side: AppendLine must refuse as well, and it reports through why, which has
        // to match the whole message exactly.
        const fs::path events = root / "analytics.jsonl";
        impostor.make(events);
        std::string why;
        EXPECT_FALSE(services::AppendLine(events.string(), "{}", &why));
        EXPECT_EQ(why, events.string() + " " + impostor.line);
        fs::remove_all(events);

        // The last round left its impostor in this copy, so it is built anew each time; the
        // shipped assets are never altered.
        fs::remove_all(assets);
        fs::create_directories(assets);
        fs::copy(AssetsFolder() / "balance", assets / "balance");
        fs::copy(AssetsFolder() / "maps", assets / "maps");
        const fs::path document = assets / "balance" / "AiConfigSO.json";
        // The real document goes first, to free its name for the impostor.
        fs::remove(document);
        impostor.make(document);
        EXPECT_EQ(Run({"check-balance", assets.string()}), 1);
        EXPECT_NE(out.find("AiConfigSO.json: " + document.string() + " " + impostor.line), std::string::npos) << out;
    }
}

}  // namespace
