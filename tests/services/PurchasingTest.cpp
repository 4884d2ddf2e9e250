/*
 * Drives the sandbox store through opening, buying, cancelling, restoring and failing to open, and
 * checks receipt signing on its own with keys made for the test. A test hands the store the
 * recording listener and the catalog, starts purchases, answers the popup, and pumps frames before
 * reading what the listener heard. Verification needs just the receipt text and a public key, so a
 * receipt can be checked apart from the store that issued it. State that has to outlive a store,
 * such as its ledger and key pair, is tested by destroying one store and opening another within
 * the same test.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/json/Tree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "services/common/Files.h"
#include "services/purchasing/CreditedTransactions.h"
#include "services/purchasing/Receipt.h"
#include "services/purchasing/SandboxStore.h"
#include "tests/services/ServiceFixture.h"

namespace services::testing {
namespace {

// The sandbox store's public key, as the game reads it.
std::string SandboxKey() { return ReadWholeFile(SandboxPublicKeyPath()).value_or(""); }

// Turns every callback into a line of text, so one vector comparison checks which callbacks came,
// in what order and for what reason. Products are kept as copies and can still be read after the
// store that sent them is gone. The answer field goes back to the store for each product: Complete
// lets it finish the purchase, Pending leaves the ledger entry unfinished.
struct StoreRecorder : IStoreListener {
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::vector<std::string> heard;
    std::vector<Product> processed;
    void OnInitialized() override { heard.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason r) override {
        heard.push_back(std::string("init failed ") + InitializationFailureReasonName(r));
    }
    PurchaseProcessingResult ProcessPurchase(const Product& p) override {
        heard.push_back("process " + p.definition.id);
        processed.push_back(p);
        return answer;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
        heard.push_back("failed " + p.definition.id + " " + PurchaseFailureReasonName(r));
    }
};

class PurchasingTest : public ServiceTest {
protected:
    void SetUp() override {
        // The base comes first because it points the persistent data path at an empty scratch
        // folder, which has to be in place before a test builds a store.
        ServiceTest::SetUp();
        // The products differ in how they name a sandbox id: the first has ids for other stores
        // only and falls back to its own id, the second maps to "sandbox_250", and the third has
        // no store ids at all.
        catalog.AddProduct("store_diamond_50", ProductType::Consumable,
                           {{kAppleAppStore, "store_diamond_50_AppStore"}, {kGooglePlay, "store_diamond_50_googleplay"}})
            .AddProduct("store_diamond_250", ProductType::Consumable, {{kSandboxStore, "sandbox_250"}})
            .AddProduct("no_ads", ProductType::NonConsumable);
    }
    // The store is given the listener's address. The listener is a fixture member, so it outlives
    // the stores that tests create as locals.
    void Start(SandboxStore& store) {
        store.Initialize(&listener, catalog);
        Frames();
    }
    // Buys through the popup: Confirm or Cancel is tapped.
    void Buy(SandboxStore& store, const std::string& id, bool confirm) {
        // A failed assertion here leaves just this helper, not the calling test. The tap goes
        // through the event system rather than straight to the button, so the button must also be
        // the object that receives it.
        store.InitiatePurchase(id);
        ASSERT_NE(store.popup(), nullptr);
        engine::GameObject* button = (confirm ? store.popup()->confirm : store.popup()->cancel)->gameObject();
        ASSERT_EQ(engine::ui::EventSystem::Tap(button), button);
        Frames();
    }
    ServiceSettings settings;
    ConfigurationBuilder catalog;
    StoreRecorder listener;
};

TEST_F(PurchasingTest, AConfirmedPurchaseCarriesAReceiptThatVerifies) {
    SandboxStore store(settings);
    Start(store);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized"}));
    ASSERT_NE(store.WithID("store_diamond_250"), nullptr);
    EXPECT_EQ(store.WithID("store_diamond_250")->storeSpecificId, "sandbox_250");
    EXPECT_EQ(store.WithID("store_diamond_50")->storeSpecificId, "store_diamond_50");
    EXPECT_EQ(store.WithID("store_diamond_999"), nullptr);

    store.InitiatePurchase("store_diamond_250");
    ASSERT_NE(store.popup(), nullptr);
    EXPECT_EQ(store.popup()->gameObject()->GetComponent<engine::ui::Canvas>()->sortingOrder, 31000);
    EXPECT_NE(store.popup()->message->text.find("sandbox_250"), std::string::npos);
    // These frames give a store that bought too early the chance to show it; without them the zero
    // below would prove little.
    Frames();
    EXPECT_EQ(listener.processed.size(), 0u);  // nothing happens until the player answers
    ASSERT_TRUE(store.popup()->confirm->Click());
    Frames();
    EXPECT_EQ(store.popup(), nullptr);

    ASSERT_EQ(listener.processed.size(), 1u);
    // Refers into the recorder's vector, so it is valid until another product is recorded or the
    // vector is cleared.
    const Product& bought = listener.processed[0];
    EXPECT_EQ(bought.definition.id, "store_diamond_250");
    EXPECT_EQ(bought.transactionID.size(), 32u);
    const auto receipt = VerifyReceipt(bought.receipt, SandboxKey());
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->productId, "store_diamond_250");
    EXPECT_EQ(receipt->storeSpecificId, "sandbox_250");
    EXPECT_EQ(receipt->transactionId, bought.transactionID);
    EXPECT_EQ(receipt->store, "Sandbox");
    // The same text fails against an unrelated key, so the success above depended on the sandbox's
    // own key.
    EXPECT_FALSE(VerifyReceipt(bought.receipt, ReceiptSigningKey::Generate()->PublicKeyPem()));

    // The pair was made at first use in the sandbox's own folder: the private key for its owner
    // only, the public key beside it as PEM.
    const std::filesystem::path folder = SandboxKeyFolder();
    // The mask drops the set-id and sticky bits, leaving the nine permission bits to compare with
    // owner read and write, 0600.
    EXPECT_EQ(std::filesystem::status(folder / kSandboxPrivateKeyFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Searching backwards from position 0 can match at the start alone, so this is a "starts with"
    // test.
    EXPECT_EQ(SandboxKey().rfind("-----BEGIN PUBLIC KEY-----", 0), 0u);
    EXPECT_EQ(ReadWholeFile((folder / kSandboxPrivateKeyFile).string()).value_or("").find("PUBLIC"), std::string::npos);

    // Completed: the ledger has it finished, so a restore does not offer a consumable again.
    ASSERT_EQ(store.ledger().entries().size(), 1u);
    EXPECT_TRUE(store.ledger().entries()[0].finished);
}

TEST_F(PurchasingTest, ForgedOrAlteredReceiptsDoNotVerify) {
    Receipt r{"Sandbox", "0123456789abcdef0123456789abcdef", "store_diamond_50", "store_diamond_50", "2024-05-01T00:00:00.000Z"};
    const auto key = ReceiptSigningKey::Generate();
    const auto forger = ReceiptSigningKey::Generate();
    // Both keys are dereferenced below, so a failed generation has to end the test here.
    ASSERT_TRUE(key && forger);
    const std::string publicKey = key->PublicKeyPem();
    const std::string good = SignReceipt(r, *key);
    // The untouched receipt must pass first; otherwise the refusals below could have a cause other
    // than the alteration.
    ASSERT_TRUE(VerifyReceipt(good, publicKey));

    // Parses the good receipt afresh on each call, so every edited case differs from it by one
    // change.
    auto edit = [&](const std::function<void(engine::json::Json&)>& change) {
        auto tree = engine::json::Parse(good);
        change(tree);
        return engine::json::Dump(tree);
    };
    // Yields a genuine signature by the right key, but over a different payload.
    Receipt bigger = r;
    bigger.productId = "store_diamond_2500";
    const std::string otherSignature = engine::json::Parse(SignReceipt(bigger, *key))["signature"].get<std::string>();
    // The last row is correctly signed by the right key and still refused, so a valid signature
    // alone is not enough: the transaction id must not be empty.
    const std::vector<std::pair<const char*, std::string>> forged = {
        {"payload changed", edit([](auto& t) {
             std::string p = t["payload"].template get<std::string>();
             // The payload is itself a string inside the receipt. 16 is the length of
             // "store_diamond_50", so its first occurrence is replaced whole and becomes
             // "store_diamond_2500".
             p.replace(p.find("store_diamond_50"), 16, "store_diamond_2500");
             t["payload"] = p;
         })},
        {"another receipt's signature", edit([&](auto& t) { t["signature"] = otherSignature; })},
        {"signature cut short", edit([](auto& t) { t["signature"] = t["signature"].template get<std::string>().substr(0, 126); })},
        {"no signature", edit([](auto& t) { t.erase("signature"); })},
        {"signed by another key", SignReceipt(r, *forger)},
        {"not JSON", "receipt"},
        {"no transaction id", SignReceipt({"Sandbox", "", "store_diamond_50", "", ""}, *key)},
    };
    for (const auto& [name, text] : forged) EXPECT_FALSE(VerifyReceipt(text, publicKey)) << name;
    EXPECT_FALSE(VerifyReceipt(good, ""));  // no key: nothing verifies
    // The frame is proper PEM but the body is no key; the result is a plain refusal, as with an
    // empty key.
    EXPECT_FALSE(VerifyReceipt(good, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"));
}

TEST_F(PurchasingTest, CancelAndOtherFailuresReachTheListener) {
    SandboxStore store(settings);
    Start(store);
    // Drops "initialized", so the comparison below covers the failures alone.
    listener.heard.clear();

    Buy(store, "store_diamond_50", false);
    store.InitiatePurchase("store_diamond_999");
    // This popup is left open on purpose. The next request meets it and is the one refused, while
    // this one is still waiting and so adds no line of its own.
    store.InitiatePurchase("store_diamond_50");
    store.InitiatePurchase("store_diamond_250");  // one confirmation at a time
    Frames();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"failed store_diamond_50 UserCancelled",
                                                        "failed store_diamond_999 ProductUnavailable",
                                                        "failed store_diamond_250 ExistingPurchasePending"}));
    EXPECT_TRUE(store.ledger().entries().empty());
}

TEST_F(PurchasingTest, UnfinishedPurchasesComeBackAndCreditingRefusesAReplay) {
    CreditedTransactions credited;
    std::string transaction;
    {
        // The inner scope destroys this store while its purchase is unfinished, which stands for
        // the game quitting.
        SandboxStore store(settings);
        Start(store);
        listener.answer = PurchaseProcessingResult::Pending;  // the game quits before finishing
        Buy(store, "store_diamond_50", true);
        ASSERT_EQ(listener.processed.size(), 1u);
        transaction = listener.processed[0].transactionID;
        EXPECT_TRUE(credited.Record(transaction));
        EXPECT_FALSE(store.ledger().entries()[0].finished);
    }
    // The next run offers it again; the game sees the transaction was credited.
    listener = StoreRecorder{};
    SandboxStore store(settings);
    Start(store);
    // No purchase was started on this store; the product came from opening it over the unfinished
    // ledger entry.
    ASSERT_EQ(listener.processed.size(), 1u);
    EXPECT_EQ(listener.processed[0].transactionID, transaction);
    EXPECT_TRUE(VerifyReceipt(listener.processed[0].receipt, SandboxKey()));  // the same pair, read back
    // A new object, so the refusal comes from stored data and not from what the first object
    // remembers.
    EXPECT_FALSE(CreditedTransactions().Record(transaction));  // read back from the data folder
    EXPECT_TRUE(store.ledger().entries()[0].finished);         // answered Complete this time

    // Restore offers what the player owns: the non-consumable, never a finished consumable.
    Buy(store, "no_ads", true);
    // Removes the replayed purchase and the one just made, so the count below covers the restore
    // alone.
    listener.processed.clear();
    // Starts empty, so a callback that never ran is told apart from one that reported false.
    std::optional<bool> restored;
    store.RestoreTransactions([&](bool ok) { restored = ok; });
    Frames();
    EXPECT_EQ(restored, true);
    ASSERT_EQ(listener.processed.size(), 1u);
    EXPECT_EQ(listener.processed[0].definition.id, "no_ads");
}

TEST_F(PurchasingTest, WithoutItsKeyPairTheStoreStaysClosedAndKeepsTheDamagedKey) {
    const std::filesystem::path privateKey = std::filesystem::path(SandboxKeyFolder()) / kSandboxPrivateKeyFile;
    // Nothing has made the folder yet, and a stream opened in a missing folder would write nothing
    // without complaint.
    std::filesystem::create_directories(privateKey.parent_path());
    std::ofstream(privateKey) << "not a key";
    SandboxStore store(settings);
    Start(store);
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"init failed PurchasingUnavailable"}));
    EXPECT_TRUE(Logged(engine::LogType::Error, "No receipt key pair"));
    // The unreadable file must be left as it was, not replaced by a new pair.
    EXPECT_EQ(ReadWholeFile(privateKey.string()), "not a key") << "receipts signed with it may be pending";
    listener.heard.clear();
    // A closed store still answers: the purchase fails through the listener and the restore calls
    // back with false.
    store.InitiatePurchase("store_diamond_50");
    std::optional<bool> restored;
    store.RestoreTransactions([&](bool ok) { restored = ok; });
    Frames();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"failed store_diamond_50 PurchasingUnavailable"}));
    EXPECT_EQ(restored, false);
}

}  // namespace
}  // namespace services::testing
