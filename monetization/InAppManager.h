#pragma once
// The diamond store of the whole run. It registers the six packs with the purchase service
// once per run, starts purchases, and credits a completed purchase to the player data: the
// pack's diamonds, two analytics events, and a cloud save.
//
// A purchase is credited only after its receipt is checked: it must be signed by the store
// (checked with the store's public key: the setting receiptPublicKey, or when that is empty the
// sandbox store's public key file), be for the product being processed, and its transaction
// must not have been credited before (the credited ids are kept in the data folder).
//
// A receipt that fails the check is not finished: it stays pending, uncredited, and the store
// offers it again at the next start, so a purchase is never lost to a key that was not there
// yet. It is logged as a purchase failure (SignatureInvalid) once per start. A transaction
// credited before (a replay) is finished without credit (DuplicateTransaction). A receipt whose
// credit cannot be recorded is left pending, so the store offers it again rather than losing it.
//
// The credit reaches the save files before the store finishes the purchase, so a game killed at
// any instant has either the diamonds saved or the purchase still pending: ProcessPurchase
// credits the diamonds in memory and answers Pending; the save writer notes the credit
// (CreditedTransactions::BeginCredit, with the digest the save will have), saves it, records the
// transaction and drops the note; once that is told written, the game logs the pass, the
// analytics events and the cloud save, and calls the store's ConfirmPendingPurchase. A note found at the next start whose digest is the one on disk means the save
// went through: the transaction is recorded then, and the offer the store makes again is finished
// without a second credit. A save that fails takes the credit back and leaves the purchase
// pending.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "monetization/Purchase.h"
#include "persistence/PersistantSave.h"
#include "services/purchasing/CreditedTransactions.h"
#include "services/purchasing/IPurchasing.h"

class PlayerDataSO;

class InAppManager : public engine::Component, public services::IStoreListener {
public:
    static constexpr const char* pDiamond_50 = "store_diamond_50";
    static constexpr const char* pDiamond_100 = "store_diamond_100";
    static constexpr const char* pDiamond_250 = "store_diamond_250";
    static constexpr const char* pDiamond_750 = "store_diamond_750";
    static constexpr const char* pDiamond_1500 = "store_diamond_1500";
    static constexpr const char* pDiamond_2500 = "store_diamond_2500";
    static constexpr const char* pDiamond_50_AppStore = "store_diamond_50_AppStore";
    static constexpr const char* pDiamond_100_AppStore = "store_diamond_100_AppStore";
    static constexpr const char* pDiamond_250_AppStore = "store_diamond_250_AppStore";
    static constexpr const char* pDiamond_750_AppStore = "store_diamond_750_AppStore";
    static constexpr const char* pDiamond_1500_AppStore = "store_diamond_1500_AppStore";
    static constexpr const char* pDiamond_2500_AppStore = "store_diamond_2500_AppStore";
    static constexpr const char* pDiamond_50_GooglePlay = "store_diamond_50_googleplay";
    static constexpr const char* pDiamond_100_GooglePlay = "store_diamond_100_googleplay";
    static constexpr const char* pDiamond_250_GooglePlay = "store_diamond_250_googleplay";
    static constexpr const char* pDiamond_750_GooglePlay = "store_diamond_750_googleplay";
    static constexpr const char* pDiamond_1500_GooglePlay = "store_diamond_1500_googleplay";
    static constexpr const char* pDiamond_2500_GooglePlay = "store_diamond_2500_googleplay";

    static inline InAppManager* instance = nullptr;

    PlayerDataSO* playerData = nullptr;  // the shared player data when unset
    std::vector<Purchase> purchases;
    // PEM text of the public key that checks receipts; set by the scene from the game's
    // settings. Empty: the sandbox store's public key file.
    std::string receiptPublicKey;

    // Handed over by the purchase service once it has initialised; unset before.
    static inline services::IPurchasing* storeController = nullptr;
    static inline services::IPurchasing* extensionProvider = nullptr;

    void InitializePurchasing();
    bool IsInitialized() const;
    void BuyProductID(const std::string& productId);
    void RestorePurchases();
    // The first pack with this key, or nullptr.
    const Purchase* GetByKey(const std::string& key) const;
    void FillPurchaseList();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnInitialized() override;
    void OnInitializeFailed(services::InitializationFailureReason reason) override;
    services::PurchaseProcessingResult ProcessPurchase(const services::Product& product) override;
    void OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason reason) override;

    // For tests: the store of a new run, and where the credited transactions are kept.
    static void ResetForTests();
    void UseCreditedTransactions(std::string path);

private:
    services::CreditedTransactions& Credited();
    // Records a transaction whose credit was saved just before the game stopped.
    void ResolvePendingCredit();
    static std::string SaveToken(const PlayerDataSO& data);
    // Told how the credit's save went: the store finishes the purchase, or it stays pending.
    void CreditWritten(const services::Product& product, const Purchase& pack, PlayerDataSO& data,
                       services::CreditedTransactions& credited,
                       Quarn::Utils::PersistantSave::PersistantSave::SaveOutcome outcome);
    // Transactions whose credit is being written.
    std::set<std::string> creditsInFlight_;
    // Lets a save told after this manager is gone be skipped.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::unique_ptr<services::CreditedTransactions> credited_;
    // Transactions refused in this run, so a forged receipt that stays pending is logged once.
    std::set<std::string> refusedThisRun_;
    // receiptPublicKey, or the sandbox store's public key file.
    std::string VerifyingKey() const;
};
