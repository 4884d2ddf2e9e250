// The rewarded videos and the diamond store against the service doubles: rewards only for
// finished videos, and purchases credited once, only with a receipt that checks out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "campaign/GameData.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "monetization/ChestTimeSubtractAdsButton.h"
#include "monetization/InAppManager.h"
#include "persistence/AtomicFile.h"
#include "persistence/PersistantSave.h"
#include "persistence/PersistantSaveInstance.h"
#include "persistence/SaveFile.h"
#include "monetization/MapRewardAdsButtons.h"
#include "monetization/MenuRewardAdsButton.h"
#include "monetization/MonetizationManager.h"
#include "persistence/GPGS_Manager.h"
#include "progression/play/ChestManager.h"
#include "progression/records/PlayerDataSO.h"
#include "services/ads/FakeRewardedAds.h"
#include "services/ads/RewardedAds.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FakeAnalytics.h"
#include "services/game_services/FakeGameServices.h"
#include "services/game_services/GameServices.h"
#include "services/purchasing/FakePurchasing.h"
#include "services/purchasing/Purchasing.h"
#include "services/purchasing/Receipt.h"
#include "services/purchasing/ReceiptKeys.h"
#include "startup/SceneLoader.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;
using services::ShowResult;

// The store's key pair (the game only ever sees the public half) and a forger's.
const services::ReceiptSigningKey& StoreKey() {
    // The pair is made at the first call and kept for the whole run, so the receipts Signed makes
    // and the PEM text in publicKey belong together. A new pair at each call would leave every
    // receipt failing its check.
    static const services::ReceiptSigningKey key = *services::ReceiptSigningKey::Generate();
    return key;
}
const services::ReceiptSigningKey& ForgerKey() {
    // A second, independent pair: a receipt signed with it has well-formed fields, but its
    // signature does not verify under the store's public key.
    static const services::ReceiptSigningKey key = *services::ReceiptSigningKey::Generate();
    return key;
}

// The test plays the store's part. BuyProductID leaves a record in the double, Complete delivers a
// purchase with its receipt, and Frames gives the game time to check, save and answer. The answers
// are then read from processed (what the game returned) and confirmed (what it finished later).
class MonetizationTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's saves.
        // Clearing the folder first means no credit or save of an earlier run with the same id is
        // read.
        dataDir = std::filesystem::temp_directory_path() / ("realms-monetization-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        // Set before a test starts any save code, so that the saves land in dataDir, where the
        // tests look for them.
        Application::persistentDataPath(dataDir.string());
        // Texts are kept in order with their repeats, so a test can find a line and also count how
        // often it was written.
        Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, LogType) { log.push_back(text); });
        analytics = &services::Analytics::Emplace<services::FakeAnalytics>();
        ads = &services::RewardedAds::Emplace<services::FakeRewardedAds>();
        // The pointer reaches the double just installed. A test that emplaces another store to
        // play a restart has to set this again.
        store = &services::Purchasing::Emplace<services::FakePurchasing>();
        cloud = &services::GameServices::Emplace<services::FakeGameServices>();
    }
    void TearDown() override {
        // The scene goes first, while the folder is still there for it. The error_code overload
        // keeps a failed delete from throwing out of the teardown.
        GameTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    // Frames, each followed by the save writer's work: a credit counts once its save is told.
    static void Frames(int n = 3) {
        // The wait stands inside the loop so that a write begun in one tick is done before the
        // next, which can then act on its result. With one wait after the loop, all three ticks
        // could pass before the disk had answered.
        for (int i = 0; i < n; ++i) {
            Engine::Tick(0.016f);
            Quarn::Utils::PersistantSave::PersistantSave::WaitForWrites();
        }
    }
    // Compares the whole text, so a line that merely contains the wanted words does not count.
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    InAppManager* Store() {
        auto* manager = GameObject::Create("InAppManager")->AddComponent<InAppManager>();
        // Must be set before the first tick, because Start runs there. A test that wants another
        // key changes publicKey before it calls Store.
        manager->receiptPublicKey = publicKey;
        Frames();  // Start initialises the store; its answer comes a frame later
        return manager;
    }
    // With the default key this gives a receipt that checks out for exactly this transaction and
    // product. Tests build a bad one by changing a single argument: the id, the product or the
    // key.
    static std::string Signed(const std::string& transaction, const std::string& product,
                              const services::ReceiptSigningKey& key = StoreKey()) {
        services::Receipt r;
        r.store = services::kSandboxStore;
        r.transactionId = transaction;
        r.productId = product;
        r.storeSpecificId = product;
        // A fixed time, so no check depends on the clock of the machine.
        r.purchaseTime = "2026-01-01T00:00:00.000Z";
        return services::SignReceipt(r, key);
    }

    std::filesystem::path dataDir;
    std::string publicKey = StoreKey().PublicKeyPem();
    std::vector<std::string> log;
    services::FakeAnalytics* analytics = nullptr;
    services::FakeRewardedAds* ads = nullptr;
    services::FakePurchasing* store = nullptr;
    services::FakeGameServices* cloud = nullptr;
};

// Follows one purchase from the click to its confirmation, then offers the same receipt twice
// more: in the same run, and after a restart.
TEST_F(MonetizationTest, APackIsCreditedOnceWithBothEventsAndACloudSave) {
    // These three settings put a signed-in cloud client in place, so that the credit also leads to
    // the one commit counted below.
    PlayerDataSO::Shared().useGoogleAuth = true;
    cloud->signedIn = true;
    GPGS_Manager::savedGameClient = cloud;
    InAppManager* manager = Store();
    ASSERT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(Logged("OnInitialized: Completed!"));

    manager->BuyProductID("store_diamond_250");
    // Buying just starts the purchase: the double notes the product, and the diamonds come when
    // Complete delivers the receipt.
    EXPECT_EQ(store->purchases, std::vector<std::string>{"store_diamond_250"});
    EXPECT_TRUE(Logged("Purchasing product asychronously: 'store_diamond_250'"));
    const std::string receipt = Signed("T-1", "store_diamond_250");
    store->Complete("store_diamond_250", "T-1", receipt);
    Frames();
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 250);
    EXPECT_TRUE(Logged("ProcessPurchase: PASS. Product: 'store_diamond_250'"));
    // A credit sends a general event and one named after the pack, both carrying the amount, here
    // 250.
    for (const char* name : {"ProcessingPurchase", "ProcessingPurchase_store_diamond_250"}) {
        ASSERT_EQ(analytics->CountOf(name), 1u) << name;
        const auto call = std::find_if(analytics->calls.begin(), analytics->calls.end(), [&](auto& c) { return c.name == name; });
        EXPECT_EQ(call->parameter, "addDiamonds");
        EXPECT_EQ(call->intValue, 250);
    }
    EXPECT_EQ(analytics->CountOf("BuyProductId_store_diamond_250"), 1u);
    EXPECT_EQ(cloud->commits.size(), 1u);
    // Answered Pending, and finished once the credit was on disk.
    EXPECT_EQ(store->processed, std::vector<services::PurchaseProcessingResult>{services::PurchaseProcessingResult::Pending});
    // The second half of the answer: the purchase is returned as Pending first, and its
    // transaction id is confirmed after the save.
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"T-1"});

    // The same receipt again: a replay in this run, then the store of a later run offering it.
    store->Complete("store_diamond_250", "T-1", receipt);
    Frames();
    EXPECT_TRUE(Logged("OnPurchaseFailed: FAIL. Product: 'store_diamond_250', PurchaseFailureReason: DuplicateTransaction"));
    // Plays a restart: the manager is destroyed, a few frames let that take effect, its static
    // state is reset, and a new double knows nothing of the sale. The player's diamonds and the
    // files in dataDir stay, so T-1 can still be recognised.
    GameObject::Destroy(manager->gameObject());
    Frames();
    InAppManager::ResetForTests();
    store = &services::Purchasing::Emplace<services::FakePurchasing>();
    Store();
    store->Complete("store_diamond_250", "T-1", receipt);
    Frames();
    // The new double starts with an empty list, so the one entry is the answer to the replay.
    ASSERT_EQ(store->processed.size(), 1u);
    // Complete at once instead of Pending: the credit was saved in the earlier run, so there is no
    // write to wait for, and the store can stop offering it.
    EXPECT_EQ(store->processed[0], services::PurchaseProcessingResult::Complete);
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 250);
    EXPECT_EQ(analytics->CountOf("ProcessingPurchase"), 1u);
}

// Forged, altered and wrong-product receipts credit nothing and are not finished: they stay
// pending with the store, logged once per run.
TEST_F(MonetizationTest, AReceiptThatDoesNotCheckOutCreditsNothingAndStaysPending) {
    Store();
    struct Case {
        const char* name;
        std::string receipt;
    };
    // Every case is delivered as transaction T-2 for the 2500 pack. The three signed ones differ
    // from a good receipt in one point each: the key, the product, or the transaction. The cheaper
    // pack's receipt has a valid signature, so the product must be compared as well.
    const Case cases[] = {
        {"no receipt", ""},
        {"signed with another key", Signed("T-2", "store_diamond_2500", ForgerKey())},
        {"for a cheaper pack", Signed("T-2", "store_diamond_50")},
        {"for another transaction", Signed("T-9", "store_diamond_2500")},
        {"not a receipt", "{\"store\":1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the check below sees the answer to this delivery alone.
        store->processed.clear();
        store->Complete("store_diamond_2500", "T-2", c.receipt);
        Frames();
        EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 0);
        EXPECT_EQ(analytics->CountOf("ProcessingPurchase"), 0u);
        // Pending keeps the purchase open with the store. Complete would end it, and a buyer whose
        // receipt failed for a passing reason would get nothing.
        EXPECT_EQ(store->processed, std::vector<services::PurchaseProcessingResult>{services::PurchaseProcessingResult::Pending});
    }
    // Five refusals of the same transaction, one log line.
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         "OnPurchaseFailed: FAIL. Product: 'store_diamond_2500', PurchaseFailureReason: SignatureInvalid"),
              1);
    // The refusals did not spend the transaction: its genuine receipt still counts.
    store->Complete("store_diamond_2500", "T-2", Signed("T-2", "store_diamond_2500"));
    Frames();
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 2500);
}

// A purchase interrupted before its credit, then a start without the right key: it is not lost.
// The next start with the key (here the sandbox's public key file, the setting being empty)
// credits it once.
TEST_F(MonetizationTest, APurchaseRefusedForWantOfTheKeyIsCreditedAtTheNextStart) {
    // Set before Store, so the manager starts with a key that does not fit. The receipt itself is
    // genuine, signed with the store's key.
    publicKey = ForgerKey().PublicKeyPem();
    InAppManager* manager = Store();
    const std::string receipt = Signed("T-7", "store_diamond_100");
    store->Complete("store_diamond_100", "T-7", receipt);
    Frames();
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 0);
    ASSERT_EQ(store->processed.size(), 1u);
    EXPECT_EQ(store->processed[0], services::PurchaseProcessingResult::Pending);

    // The restart again, this time with nothing credited so far: the new run has to judge T-7
    // afresh.
    GameObject::Destroy(manager->gameObject());
    Frames();
    InAppManager::ResetForTests();
    store = &services::Purchasing::Emplace<services::FakePurchasing>();
    std::filesystem::create_directories(services::SandboxKeyFolder());
    // The stream is a temporary, closed at the end of the statement, so the key file is complete
    // before Store starts the manager that reads it.
    std::ofstream(services::SandboxPublicKeyPath()) << StoreKey().PublicKeyPem();
    publicKey.clear();
    Store();
    store->Complete("store_diamond_100", "T-7", receipt);
    store->Complete("store_diamond_100", "T-7", receipt);  // and a replay of it
    Frames();
    // Two deliveries of a 100 pack give 100, not 200.
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 100);
    // The replay came while the credit was being written: both wait for it, and the store is
    // told once, when it is on disk.
    EXPECT_EQ(store->processed, (std::vector<services::PurchaseProcessingResult>{services::PurchaseProcessingResult::Pending,
                                                                                  services::PurchaseProcessingResult::Pending}));
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"T-7"});
}

TEST_F(MonetizationTest, ACreditThatCannotBeRecordedStaysWithTheStore) {
    InAppManager* manager = Store();
    // SetUp removed the folder, so it has to exist before a file can be put in it.
    std::filesystem::create_directories(dataDir);
    { std::ofstream(dataDir / "not-a-folder") << "x"; }
    // The path runs through a plain file, so the list of credited transactions cannot be written,
    // whatever rights the test runs with.
    manager->UseCreditedTransactions((dataDir / "not-a-folder" / "credited.txt").string());
    store->Complete("store_diamond_50", "T-3", Signed("T-3", "store_diamond_50"));
    Frames();
    ASSERT_EQ(store->processed.size(), 1u);
    EXPECT_EQ(store->processed[0], services::PurchaseProcessingResult::Pending);
    // No diamonds without a record: had they been given, the same purchase, still pending, could
    // be credited again when the store next offers it.
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 0);
}

// The credit is on disk before the store hears "complete": a save that fails at any step takes
// the diamonds back and leaves the purchase pending, so the store offers it again.
TEST_F(MonetizationTest, ACreditThatCannotBeSavedIsTakenBackAndStaysWithTheStore) {
    using namespace Quarn::Utils::PersistantSave;
    // Registers the player data for saving. The key string has to match the one given to
    // SaveFile::Read at the end of the loop, which decodes the same file.
    PersistantSave::Init(5, "wqxe7093PLMK2461", "PersistantSave", {&PlayerDataSO::Shared()});
    const std::filesystem::path data = PersistantSave::GetPersistantPath(PlayerDataSO::Shared());
    // The steps made to fail: staging the data file, staging its hash file, and the moment before
    // the data file is renamed into place.
    const struct {
        CommitStep step;
        std::filesystem::path file;
    } failures[] = {{CommitStep::Staged, data}, {CommitStep::Staged, data.string() + ".hash"}, {CommitStep::BeforeRename, data}};
    InAppManager* manager = Store();
    int n = 0;
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.file.string() + " step " + std::to_string(static_cast<int>(failure.step)));
        // Returning false makes that step fail; every other step and file goes through, so one
        // round tests one failure.
        StagedFile::SetStepHook([&](CommitStep step, const std::filesystem::path& file) {
            return !(step == failure.step && file == failure.file);
        });
        // A new id for each round (T-S1, T-S2, T-S3), because an id credited in an earlier round
        // would be answered as a replay.
        const std::string id = "T-S" + std::to_string(++n);
        store->processed.clear();
        store->Complete("store_diamond_50", id, Signed(id, "store_diamond_50"));
        Frames();
        ASSERT_EQ(store->processed.size(), 1u);
        EXPECT_EQ(store->processed[0], services::PurchaseProcessingResult::Pending);
        // The balance in memory has to go back too. If it stayed at 50, the second offer below
        // would bring it to 100.
        EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 0);
        EXPECT_TRUE(Logged("ProcessPurchase: FAIL. The credit of 'store_diamond_50' could not be saved; left pending"));

        StagedFile::SetStepHook(nullptr);  // offered again once the disk takes it
        store->processed.clear();
        store->Complete("store_diamond_50", id, Signed(id, "store_diamond_50"));
        Frames();
        ASSERT_EQ(store->processed.size(), 1u);
        EXPECT_EQ(store->processed[0], services::PurchaseProcessingResult::Pending);
        // The failed attempt left no confirmation behind, so the list holds this id once, from the
        // second offer.
        EXPECT_EQ(store->confirmed, std::vector<std::string>{id});
        store->confirmed.clear();
        EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 50);
        // Reads the file itself, not the object in memory, to show that the credit reached the
        // disk. An unreadable file counts as empty text and fails the check.
        EXPECT_NE(SaveFile::Read(data, "wqxe7093PLMK2461").value_or("").find("\"_diamonds\":50"), std::string::npos);
        // Back to zero, as the next round expects 0 after its failure and 50 after its retry.
        PlayerDataSO::Shared().diamonds(0);
    }
    (void)manager;
}

// The game killed at each step of a purchase's save (kill -9: nothing after it runs): the next
// start, when the store offers the purchase again, has the pack's diamonds exactly once.
TEST_F(MonetizationTest, AKillAtAnyStepOfACreditLeavesItSavedOnceOrPending) {
    using namespace Quarn::Utils::PersistantSave;
    const std::string key = "wqxe7093PLMK2461";
    auto launch = [&] {  // a new process: the saves read, then the store comes up
        // The order matters: static state is reset, the player data is blanked so that diamonds
        // can come from the file alone, the saves are registered and loaded, and the store comes
        // up last, when the balance is already right.
        InAppManager::ResetForTests();
        PersistantSave::ResetForTests();
        PersistantSaveInstance::ResetForTests();
        PlayerDataSO::Shared() = PlayerDataSO();
        PersistantSave::Init(5, key, "PersistantSave", {&PlayerDataSO::Shared()});
        PersistantSaveInstance::useLoad = true;
        PersistantSave::LoadFromPersistant();
        store = &services::Purchasing::Emplace<services::FakePurchasing>();
        return Store();
    };
    // Written out by hand because nothing has been registered with PersistantSave yet; the first
    // launch does that.
    const std::filesystem::path data = dataDir / "PersistantSave" / "PlayerDataSO.pso";
    const std::filesystem::path hash = data.string() + ".hash";
    // The kill points in the order of the save: the data file staged, about to be renamed and
    // renamed, then the hash file about to be renamed and renamed. At the first two the new data
    // is not yet in place.
    const struct {
        CommitStep step;
        std::filesystem::path file;
    } kills[] = {{CommitStep::Staged, data},         {CommitStep::BeforeRename, data}, {CommitStep::Renamed, data},
                 {CommitStep::BeforeRename, hash}, {CommitStep::Renamed, hash}};
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.file.filename().string() + " step " + std::to_string(static_cast<int>(kill.step)));
        // Each round starts from an empty folder, since T-K is used in all of them and a credit
        // left on disk would make the next one a replay.
        std::filesystem::remove_all(dataDir);
        launch();
        const std::string receipt = Signed("T-K", "store_diamond_50");
        // The block runs in a child process, so its memory is lost with it while its files stay
        // for the parent to find. Code 0 comes from the hook alone; code 3 means the save ended
        // without reaching the step, and fails the test.
        EXPECT_EXIT(
            {
                StagedFile::SetStepHook([&](CommitStep step, const std::filesystem::path& file) {
                    // _Exit runs no destructors and no exit handlers and flushes no streams, which
                    // is as near to a kill as a normal call gets.
                    if (step == kill.step && file == kill.file) std::_Exit(0);
                    return true;
                });
                store->Complete("store_diamond_50", "T-K", receipt);
                Frames();
                std::_Exit(3);
            },
            ::testing::ExitedWithCode(0), "");

        // The parent starts again from whatever files the child left.
        launch();
        store->Complete("store_diamond_50", "T-K", receipt);  // never finished: offered again
        Frames();
        EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 50);
        // Finished either way: as a replay of a credit already saved, or once credited now.
        ASSERT_EQ(store->processed.size(), 1u);
        // If the credit was already on disk, the answer is Complete and nothing is left to
        // confirm. If it was not, the answer is Pending, the pack is credited now, and one
        // confirmation follows.
        const bool replay = store->processed[0] == services::PurchaseProcessingResult::Complete;
        EXPECT_EQ(store->confirmed.size(), replay ? 0u : 1u);
    }
}

TEST_F(MonetizationTest, BuyingBeforeTheStoreIsUpOrAnUnknownPackStartsNothing) {
    store->delivery.hold = true;  // the store has not answered yet
    InAppManager* manager = Store();
    // The double is holding back its answer, so the manager is not initialised and must refuse
    // before it asks the store.
    manager->BuyProductID("store_diamond_50");
    EXPECT_TRUE(Logged("BuyProductID FAIL. Not initialized."));
    store->delivery.hold = false;
    // Release lets the held answer go, and the frames bring it to the manager.
    store->delivery.Release();
    Frames();
    // There is no pack of one diamond, while the 100 pack exists but is marked unavailable. Both
    // end in the same message, hence the count of two.
    manager->BuyProductID("store_diamond_1");
    store->SetAvailable("store_diamond_100", false);
    manager->BuyProductID("store_diamond_100");
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"),
              2);
    // The store was not asked at all in any of the three attempts.
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 0);
}

TEST_F(MonetizationTest, TheStoreRegistersTheSixPacksInOrderWithTheirStoreIds) {
    InAppManager* manager = Store();
    const auto products = store->all();
    ASSERT_EQ(products.size(), 6u);
    // The order counts: entry i is compared with the i-th product registered.
    const int counts[] = {50, 100, 250, 750, 1500, 2500};
    for (size_t i = 0; i < 6; ++i) {
        // For i = 2 the key is store_diamond_250, and the store ids are
        // store_diamond_250_googleplay and store_diamond_250_AppStore. GetByKey must give a pack
        // of 250.
        const std::string key = "store_diamond_" + std::to_string(counts[i]);
        EXPECT_EQ(products[i].definition.id, key);
        EXPECT_EQ(products[i].definition.storeSpecificIds.at(services::kGooglePlay), key + "_googleplay");
        EXPECT_EQ(products[i].definition.storeSpecificIds.at(services::kAppleAppStore), key + "_AppStore");
        EXPECT_EQ(manager->GetByKey(key)->count, counts[i]);
    }
    manager->RestorePurchases();
    // The expected text names the platform, so this line holds for a run on Linux.
    EXPECT_TRUE(Logged("RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"));
}

// Adds the ad manager to the store fixture. ReportReady, Finish and Error play the ad service, and
// the frames after them bring the reports to the game.
class AdsTest : public MonetizationTest {
protected:
    void SetUp() override {
        MonetizationTest::SetUp();
        GameObject* go = GameObject::Create("MonetizationManager");
        manager = go->AddComponent<MonetizationManager>();
        // Set before the first frame, so the ad service is started with it; the first test checks
        // the id it received.
        manager->gameId = "game";
        Frames();
    }
    MenuRewardAdsButton* MenuButton() {
        GameObject* go = GameObject::Create("AdButton");
        return go->AddComponent<MenuRewardAdsButton>();
    }
    MonetizationManager* manager = nullptr;
};

TEST_F(AdsTest, OneRewardPerFinishedVideoAndNoneOtherwise) {
    EXPECT_EQ(ads->initializeCalls, 1);
    EXPECT_EQ(ads->gameId, "game");
    MenuRewardAdsButton* button = MenuButton();
    // The click needs a ready video: without this report the button would show nothing.
    ads->ReportReady("rewardedVideo");
    Frames();

    struct Case {
        ShowResult result;
        int diamonds;
        const char* event;
    };
    for (const Case& c : {Case{ShowResult::Skipped, 0, "Kovad_skipped"}, Case{ShowResult::Failed, 0, "Kovad_failed"},
                          Case{ShowResult::Finished, 2, "Kovad_add_reward"}}) {
        // A fresh player for each round, so the balance shows what this one video paid.
        PlayerDataSO::Shared() = PlayerDataSO();
        button->ClickAction();
        ads->Finish("rewardedVideo", c.result);
        ads->Finish("rewardedVideo", c.result);  // a doubled report pays nothing more
        Frames();
        EXPECT_EQ(PlayerDataSO::Shared().diamonds(), c.diamonds) << c.event;
        // Both reports reach analytics, so the event counts two, while the finished video still
        // pays 2 diamonds and not 4.
        EXPECT_EQ(analytics->CountOf(c.event), 2u);
        // No handler stays behind after a show, so a late report finds nobody to pay.
        EXPECT_EQ(manager->rewardHandler(), nullptr);
    }
    // One per click, three in all; the doubled reports do not add to it.
    EXPECT_EQ(analytics->CountOf("Kovad_showAd"), 3u);
    EXPECT_TRUE(Logged("The ad did not finish due to an error."));
}

TEST_F(AdsTest, ANotReadyVideoShowsNothing) {
    auto* map = GameObject::Create("MapAd")->AddComponent<MapRewardAdsButtons>();
    // The third entry has a bare number for its type. It must not keep the gold and food before it
    // from being paid.
    map->inMapReward = {{EFactoryType::GOLD, 100}, {EFactoryType::FOOD, 30}, {EFactoryType{999}, 5}};
    // Nothing has been reported ready, so the click is logged and counted but no video starts.
    map->ClickAction();
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_EQ(analytics->CountOf("Kovad_notReadyShowAd"), 1u);
    EXPECT_TRUE(Logged("Rewarded video is not ready at the moment! Please try again later!"));

    ads->ReportReady("rewardedVideo");
    Frames();
    map->ClickAction();
    ads->Finish("rewardedVideo", ShowResult::Finished);
    Frames();
    EXPECT_EQ(GameData::Gold(), 100);
    EXPECT_EQ(GameData::Food(), 30);
}

TEST_F(AdsTest, TheButtonShowsOnlyForItsPlacementAndAfterLoadsFollowsReadiness) {
    MenuRewardAdsButton* button = MenuButton();
    GameObject* object = button->gameObject();
    // Hidden by hand, so that becoming active can only be the work of a ready report.
    object->SetActive(false);
    ads->ReportReady("otherPlacement");
    Frames();
    EXPECT_FALSE(object->activeSelf());
    ads->ReportReady("rewardedVideo");
    Frames();
    EXPECT_TRUE(object->activeSelf());
    // Changed in the double without a report, so the button learns of it when the scene load makes
    // the manager ask again.
    ads->ready.clear();
    SceneLoader::E_LoadScene.Invoke();
    EXPECT_FALSE(object->activeSelf());

    // Destroyed within the call, so the check can follow without a frame. The manager must have
    // let go of the button by then, or the ready report below would reach a dead object.
    GameObject::DestroyImmediate(object);
    EXPECT_EQ(manager->rewardedAdButton, nullptr);
    ads->ReportReady("rewardedVideo");
    Frames();
    SceneLoader::E_LoadScene.Invoke();  // nothing registered: nothing to do
}

TEST_F(AdsTest, AnErrorMessageGoesToAnalyticsCutTo95Characters) {
    const std::string longMessage(200, 'x');
    ads->Error(longMessage);
    // One under the limit: it must arrive whole, while the 200 characters above are cut to 95.
    ads->Error(std::string(94, 'y'));
    Frames();
    std::vector<std::string> sent;
    for (const auto& c : analytics->calls)
        if (c.name == "Kovad_Error") {
            EXPECT_EQ(c.parameter, "errorMessage");
            sent.push_back(*c.textValue);
        }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::string(95, 'x'));
    EXPECT_EQ(sent[1], std::string(94, 'y'));
    EXPECT_TRUE(Logged(longMessage));  // the whole message in the error log

    // Russian text is cut on a character, not a byte.
    std::string russian;
    // The letter takes two bytes in UTF-8, so the text is 200 bytes long and its first 95 letters
    // are 190. A cut after 95 bytes would keep 47 letters and half of the 48th.
    for (int i = 0; i < 100; ++i) russian += "Ж";
    ads->Error(russian);
    Frames();
    EXPECT_EQ(*analytics->calls.back().textValue, russian.substr(0, 95 * 2));
}

// The chest list grows while the video plays (a chest given meanwhile): the button finds its chest
// again instead of writing through a pointer into the old list.
TEST_F(AdsTest, TheChestButtonFindsItsChestAgainAfterTheListGrew) {
    using namespace std::chrono_literals;
    ChestConfig iron;
    iron.chestType = ChestType::IRON;
    // Two hours, so the chest is still closed after the video takes an hour off.
    iron.secondForOpen = 7200;
    ChestConfigSO::Shared().chestConfigs = {iron};
    auto* chests = GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    auto& list = PlayerDataSO::Shared().userChestData;
    list = {ChestData{ChestType::IRON, {}}};
    // Asks for no spare room, so that the insert below has to move the list to new storage and any
    // pointer into the old one goes stale.
    list.shrink_to_fit();
    chests->StartOpenChest(0);
    const auto before = list[0].openTime();

    auto* button = GameObject::Create("ChestAdButton")->AddComponent<ChestTimeSubtractAdsButton>();
    // The button is given the chest while it stands at index 0; by the time the reward comes it is
    // at index 1.
    button->SetData(list[0]);
    ads->ReportReady("rewardedVideo");
    Frames();
    button->ClickAction();
    list.insert(list.begin(), ChestData{ChestType::IRON, {}});  // the old storage is gone
    list.push_back(ChestData{ChestType::IRON, {}});
    ads->Finish("rewardedVideo", ShowResult::Finished);
    Frames();
    // The started chest, now second, opens an hour earlier. Its neighbours are of the same kind
    // and must stay unstarted, so picking a chest by its type alone would not do.
    EXPECT_EQ(list[1].openTime(), before - 60min);
    EXPECT_FALSE(list[0].IsStarted());
    EXPECT_FALSE(list[2].IsStarted());

    // Opened before the reward came: nothing to move.
    button->SetData(list[1]);
    // Removes the very chest the button was given; the two left were never started, and the reward
    // must not start either of them.
    list.erase(list.begin() + 1);
    button->ClickAction();
    ads->Finish("rewardedVideo", ShowResult::Finished);
    Frames();
    EXPECT_FALSE(list[0].IsStarted());
    EXPECT_FALSE(list[1].IsStarted());
    // The shared configuration outlives the test, so it is emptied for those that follow.
    ChestConfigSO::Shared() = {};
}

}  // namespace
