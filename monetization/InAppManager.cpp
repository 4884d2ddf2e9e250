#include "monetization/InAppManager.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Tr.h"
#include "persistence/CloudSave.h"
#include "persistence/PersistantSave.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"
#include "progression/records/PlayerDataSO.h"
#include "services/analytics/Analytics.h"
#include "services/purchasing/Purchasing.h"
#include "services/common/Files.h"
#include "services/purchasing/Receipt.h"
#include "services/purchasing/ReceiptKeys.h"
#include "ui/Toast.h"

namespace {

services::IPurchasing& Store() { return services::Purchasing::Instance(); }

// The player the game is built for, in the names the store's restore line prints.
const char* PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "OSXPlayer";
#elif defined(_WIN32)
    return "WindowsPlayer";
#else
    return "LinuxPlayer";
#endif
}

// A constant instead of an #if around the restore code keeps that code compiled on every platform.
constexpr bool kAppleRestore =
#if defined(__APPLE__)
    true;
#else
    false;
#endif

}  // namespace

void InAppManager::Awake() {
    instance = this;
    FillPurchaseList();
}

void InAppManager::Start() {
    // Before the store hands back any purchase it still holds.
    ResolvePendingCredit();
    if (!storeController) InitializePurchasing();
}

std::string InAppManager::SaveToken(const PlayerDataSO& data) {
    return std::to_string(Quarn::Utils::PersistantSave::SaveDigest::Of(data.ToJson()));
}

void InAppManager::ResolvePendingCredit() {
    using Quarn::Utils::PersistantSave::PersistantSave;
    const auto pending = Credited().Pending();
    if (!pending) return;
    // The save files were read at the first focus, before this: the digest on disk tells whether
    // the save that held the credit went through.
    const PlayerDataSO& data = playerData ? *playerData : PlayerDataSO::Shared();
    bool saved = false;
    try {
        const auto text = Quarn::Utils::PersistantSave::SaveFile::Read(PersistantSave::GetPersistantPathHash(data),
                                                                        PersistantSave::DataCashe::key());
        saved = text && std::to_string(Quarn::Utils::PersistantSave::SaveDigest::ParseFileText(*text) ^
                                       PersistantSave::DataCashe::hashSalt()) == pending->token;
    } catch (const std::exception&) {
    }
    if (saved && Credited().Record(pending->transactionId)) {
        engine::Debug::LogWarning("ProcessPurchase: the credit of transaction " + pending->transactionId +
                                  " was saved before the game stopped; recorded now");
    }
    Credited().EndCredit();
}

void InAppManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The assignment replaces the whole list, so a second call adds no duplicates. The prices here are
// the ones the store screen shows; registration passes on only the keys and the product type.
void InAppManager::FillPurchaseList() {
    purchases = {
        {pDiamond_50, pDiamond_50_GooglePlay, pDiamond_50_AppStore, 50, 1.99f},
        {pDiamond_100, pDiamond_100_GooglePlay, pDiamond_100_AppStore, 100, 2.99f},
        {pDiamond_250, pDiamond_250_GooglePlay, pDiamond_250_AppStore, 250, 4.99f},
        {pDiamond_750, pDiamond_750_GooglePlay, pDiamond_750_AppStore, 750, 9.99f},
        {pDiamond_1500, pDiamond_1500_GooglePlay, pDiamond_1500_AppStore, 1500, 14.99f},
        {pDiamond_2500, pDiamond_2500_GooglePlay, pDiamond_2500_AppStore, 2500, 19.99f},
    };
}

// The pointer leads into purchases, so it must not be kept across a FillPurchaseList call.
const Purchase* InAppManager::GetByKey(const std::string& key) const {
    for (const Purchase& p : purchases)
        if (p.key == key) return &p;
    return nullptr;
}

bool InAppManager::IsInitialized() const {
    // The handed-over store must still be the installed one (tests and shutdown swap it).
    return storeController != nullptr && extensionProvider != nullptr && storeController == &Store();
}

void InAppManager::InitializePurchasing() {
    if (IsInitialized()) return;
    services::ConfigurationBuilder builder;
    for (const Purchase& p : purchases) {
        // Consumable lets the same pack be bought again. The common key goes with one id per
        // store, and it is the key that BuyProductID and ProcessPurchase look up.
        builder.AddProduct(p.key, services::ProductType::Consumable,
                           {{services::kAppleAppStore, p.GetAppStoreKey()}, {services::kGooglePlay, p.GetGooglePlayKey()}});
    }
    Store().Initialize(this, builder);
}

void InAppManager::OnInitialized() {
    engine::Debug::Log("OnInitialized: Completed!");
    // One service object fills both roles, and IsInitialized needs both pointers set.
    storeController = &Store();
    extensionProvider = &Store();
}

void InAppManager::OnInitializeFailed(services::InitializationFailureReason reason) {
    engine::Debug::Log(std::string("OnInitializeFailed InitializationFailureReason:") +
                       services::InitializationFailureReasonName(reason));
}

void InAppManager::BuyProductID(const std::string& productId) {
    // A std::exception thrown by the store or the analytics is logged here and does not reach the
    // button that was tapped.
    try {
        if (!IsInitialized()) {
            engine::Debug::Log("BuyProductID FAIL. Not initialized.");
            return;
        }
        const services::Product* product = storeController->WithID(productId);
        if (!product || !product->availableToPurchase) {
            engine::Debug::Log(
                "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
            return;
        }
        engine::Debug::Log("Purchasing product asychronously: '" + product->definition.id + "'");
        services::Analytics::Instance().LogEvent("BuyProductId_" + productId);
        storeController->InitiatePurchase(product->definition.id);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("BuyProductID: FAIL. Exception during purchase. ") + e.what());
    }
}

// The file is read anew for each receipt, so a key file that appears during the run is used from
// the next check on.
std::string InAppManager::VerifyingKey() const {
    if (!receiptPublicKey.empty()) return receiptPublicKey;
    return services::ReadWholeFile(services::SandboxPublicKeyPath(), 64 * 1024).value_or(std::string());
}

// Created on first use with the default location, unless UseCreditedTransactions has put another
// one in place.
services::CreditedTransactions& InAppManager::Credited() {
    if (!credited_) credited_ = std::make_unique<services::CreditedTransactions>();
    return *credited_;
}

void InAppManager::UseCreditedTransactions(std::string path) {
    credited_ = std::make_unique<services::CreditedTransactions>(std::move(path));
}

services::PurchaseProcessingResult InAppManager::ProcessPurchase(const services::Product& product) {
    using services::PurchaseProcessingResult;
    const std::string& id = product.definition.id;

    // The receipt decides, not the callback. One that does not check out (forged, altered, for
    // another product, or checked with a key that is missing here) is not finished: finishing it
    // would eat a real purchase for good. It stays pending and comes back at the next start.
    const auto receipt = services::VerifyReceipt(product.receipt, VerifyingKey());
    if (!receipt || receipt->productId != id || receipt->transactionId != product.transactionID) {
        if (refusedThisRun_.insert(product.transactionID).second)
            OnPurchaseFailed(product, services::PurchaseFailureReason::SignatureInvalid);
        return PurchaseProcessingResult::Pending;
    }
    if (Credited().Contains(receipt->transactionId)) {
        OnPurchaseFailed(product, services::PurchaseFailureReason::DuplicateTransaction);
        return PurchaseProcessingResult::Complete;
    }
    const Purchase* pack = GetByKey(id);
    if (!pack) {
        engine::Debug::LogError("ProcessPurchase: FAIL. No diamond pack '" + id + "'; left pending");
        return PurchaseProcessingResult::Pending;
    }
    // A credit already on its way to the disk is not made twice; the store hears of it then.
    if (creditsInFlight_.count(receipt->transactionId)) return PurchaseProcessingResult::Pending;

    // The purchase stays pending while its credit goes to the disk: the writer notes it, saves
    // it, records the transaction and drops the note, in that order and off the frame, and only
    // then is the store told to finish it. A game that dies before the save leaves the purchase
    // pending, and the store offers it again; one that dies after it has the diamonds on disk,
    // and the next start records the transaction from the note (ResolvePendingCredit), so the
    // offer is not credited twice. A save that fails takes the credit back and leaves the
    // purchase pending.
    PlayerDataSO& data = playerData ? *playerData : PlayerDataSO::Shared();
    data.diamonds(data.diamonds() + pack->count);
    CloudSave::CountPlayTime();
    services::CreditedTransactions* credited = &Credited();
    const std::string transaction = receipt->transactionId;
    const std::string token = SaveToken(data);  // the digest the save about to be taken will have
    creditsInFlight_.insert(transaction);
    using Quarn::Utils::PersistantSave::PersistantSave;
    PersistantSave::SaveToPersistantBetween(
        [credited, transaction, token] { return credited->BeginCredit(transaction, token); },
        [credited, transaction] {
            if (!credited->Record(transaction)) return false;
            credited->EndCredit();
            return true;
        },
        [this, alive = std::weak_ptr<int>(life_), product, pack = *pack, &data,
         credited](PersistantSave::SaveOutcome outcome) {
            if (alive.expired()) return;
            creditsInFlight_.erase(product.transactionID);
            CreditWritten(product, pack, data, *credited, outcome);
        });
    return PurchaseProcessingResult::Pending;
}

void InAppManager::CreditWritten(const services::Product& product, const Purchase& pack, PlayerDataSO& data,
                                 services::CreditedTransactions& credited,
                                 Quarn::Utils::PersistantSave::PersistantSave::SaveOutcome outcome) {
    using Quarn::Utils::PersistantSave::PersistantSave;
    using Outcome = PersistantSave::SaveOutcome;
    const std::string& id = product.definition.id;
    if (outcome != Outcome::Written) {
        const std::string why = outcome == Outcome::BeforeFailed ? "The credit of '" + id + "' could not be noted"
                                : outcome == Outcome::SaveFailed ? "The credit of '" + id + "' could not be saved"
                                                                 : "Transaction of '" + id + "' could not be recorded";
        data.diamonds(data.diamonds() - pack.count);
        engine::Debug::LogError("ProcessPurchase: FAIL. " + why + "; left pending");
        if (outcome == Outcome::BeforeFailed) return;
        // The diamonds taken back reach the disk before the note goes, so that no instant has
        // the credit saved without its note.
        services::CreditedTransactions* note = &credited;
        PersistantSave::SaveToPersistantBetween({}, [note] {
            note->EndCredit();
            return true;
        }, {});
        return;
    }
    engine::Debug::Log("ProcessPurchase: PASS. Product: '" + id + "'");
    services::Analytics::Instance().LogEvent("ProcessingPurchase", "addDiamonds", static_cast<int64_t>(pack.count));
    services::Analytics::Instance().LogEvent("ProcessingPurchase_" + id, "addDiamonds", static_cast<int64_t>(pack.count));
    CloudSave::Save();
    // The store of this run, even when it was swapped since the purchase came in.
    Store().ConfirmPendingPurchase(product);
}

// Only logs; no balance changes here. ProcessPurchase also calls it directly, for refused and
// replayed receipts.
void InAppManager::OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason reason) {
    engine::Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                       "', PurchaseFailureReason: " + services::PurchaseFailureReasonName(reason));
}

void InAppManager::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Debug::Log("RestorePurchases FAIL. Not initialized.");
        Toast::Show(engine::i18n::Tr("The store is not ready yet. Try again in a moment."));
        return;
    }
    if (!kAppleRestore) {
        engine::Debug::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                           PlatformName());
        // Purchases here are diamonds, credited once and kept in the save: nothing to restore.
        Toast::Show(engine::i18n::Tr("All your purchases are already here."));
        return;
    }
    engine::Debug::Log("RestorePurchases started ...");
    Toast::Show(engine::i18n::Tr("Restoring your purchases..."));
    extensionProvider->RestoreTransactions([](bool result) {
        engine::Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                           ". If no further messages, no purchases available to restore.");
    });
}

static const engine::StaticReset resetStatics("InAppManager", [] { InAppManager::ResetForTests(); });

// Clears only the static pointers; the next Start then registers the packs again. The pack list
// and the transaction sets go with their object.
void InAppManager::ResetForTests() {
    instance = nullptr;
    storeController = nullptr;
    extensionProvider = nullptr;
}
