#pragma once
// The desktop store backend: a sandbox that sells every registered product for nothing after
// the player confirms it in a popup (ConfirmPopup). A confirmed purchase gets a transaction id
// and a receipt signed with the sandbox's own Ed25519 key (made at first use in
// SandboxKeyFolder(), its public key written beside it; see ReceiptKeys.h), is written to the
// sandbox ledger and handed to the listener's ProcessPurchase. The store refuses to start
// without its key pair, since its receipts could not be checked.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "services/common/ListenerSet.h"
#include "services/common/ServiceSettings.h"
#include "services/purchasing/ConfirmPopup.h"
#include "services/purchasing/IPurchasing.h"
#include "services/purchasing/ReceiptKeys.h"
#include "services/purchasing/SandboxLedger.h"

namespace services {

struct SandboxStoreOptions {
    int sortingOrder = 31000;  // above the house video and every screen of the game
};

class SandboxStore final : public IPurchasing {
public:
    explicit SandboxStore(const ServiceSettings& settings, SandboxStoreOptions options = {});
    // Closes an open confirmation without reporting it.
    ~SandboxStore() override;

    void Initialize(IStoreListener* listener, const ConfigurationBuilder& configuration) override;
    bool IsInitialized() const override { return initialized_; }
    const Product* WithID(const std::string& productId) const override;
    std::vector<Product> all() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    // The confirmation on screen, or nullptr.
    ConfirmPopup* popup() const { return popup_.get(); }
    const SandboxLedger& ledger() const { return ledger_; }

private:
    template <class F>
    void Tell(const char* where, F&& call);
    void Answered(const std::string& productId, bool confirmed);
    void Offer(const LedgerEntry& entry);
    Product Stub(const std::string& productId) const;

    std::optional<ReceiptSigningKey> key_;
    SandboxStoreOptions options_;
    SandboxLedger ledger_;
    std::vector<Product> products_;
    bool initialized_ = false;
    ListenerSet<IStoreListener> listener_;
    engine::Ref<ConfirmPopup> popup_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// A fresh transaction id: 32 hexadecimal digits from the system's random source.
std::string NewTransactionId();

}  // namespace services
