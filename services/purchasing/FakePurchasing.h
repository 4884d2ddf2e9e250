#pragma once
// The store test double: initialisation ends the way the test says (`initializeFailure`),
// purchases are recorded and end when the test calls Complete or Fail; restores offer the
// products in `restorable`. Listener calls arrive through the main-thread queue.

#include <optional>
#include <string>
#include <vector>

#include "services/common/ListenerSet.h"
#include "services/common/ScriptedDelivery.h"
#include "services/purchasing/IPurchasing.h"

namespace services {

class FakePurchasing final : public IPurchasing {
public:
    std::optional<InitializationFailureReason> initializeFailure;
    bool restoreSucceeds = true;
    std::vector<Product> restorable;  // offered again by RestoreTransactions
    ScriptedDelivery delivery;

    std::vector<std::string> purchases;  // product ids asked for, in order
    std::vector<std::string> confirmed;  // transaction ids confirmed after Pending
    std::vector<PurchaseProcessingResult> processed;  // what the listener answered, in order
    int initializeCalls = 0;
    int restoreCalls = 0;

    void Initialize(IStoreListener* listener, const ConfigurationBuilder& configuration) override {
        ++initializeCalls;
        if (initialized_) return;
        listener_.Clear();
        listener_.Add(listener);
        if (initializeFailure) {
            Tell([r = *initializeFailure](IStoreListener& l) { l.OnInitializeFailed(r); });
            return;
        }
        products_.clear();
        for (const auto& def : configuration.products())
            products_.push_back({def, def.StoreSpecificId(kSandboxStore), true, {}, {}});
        initialized_ = true;
        Tell([](IStoreListener& l) { l.OnInitialized(); });
    }
    bool IsInitialized() const override { return initialized_; }
    const Product* WithID(const std::string& productId) const override {
        for (const auto& p : products_)
            if (p.definition.id == productId) return &p;
        return nullptr;
    }
    std::vector<Product> all() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override { purchases.push_back(productId); }
    void ConfirmPendingPurchase(const Product& product) override { confirmed.push_back(product.transactionID); }
    void RestoreTransactions(std::function<void(bool)> done) override {
        ++restoreCalls;
        if (restoreSucceeds)
            for (const auto& p : restorable) Process(p);
        delivery.Deliver("[Purchasing] restore", [done, ok = restoreSucceeds] { if (done) done(ok); });
    }

    // Ends a purchase: the listener's ProcessPurchase gets the product with this receipt.
    void Complete(const std::string& productId, std::string transactionId, std::string receipt) {
        Product p = ProductFor(productId);
        p.transactionID = std::move(transactionId);
        p.receipt = std::move(receipt);
        Process(p);
    }
    void Fail(const std::string& productId, PurchaseFailureReason reason) {
        Tell([p = ProductFor(productId), reason](IStoreListener& l) { l.OnPurchaseFailed(p, reason); });
    }
    // Makes a registered product unavailable (or available again).
    void SetAvailable(const std::string& productId, bool available) {
        for (auto& p : products_)
            if (p.definition.id == productId) p.availableToPurchase = available;
    }

private:
    template <class F>
    void Tell(F call) {
        delivery.Deliver("[Purchasing] report", [this, call] { listener_.ForEach(call); });
    }
    void Process(const Product& p) {
        Tell([this, p](IStoreListener& l) { processed.push_back(l.ProcessPurchase(p)); });
    }
    Product ProductFor(const std::string& productId) const {
        if (const Product* p = WithID(productId)) return *p;
        Product stub;
        stub.definition.id = productId;
        stub.storeSpecificId = productId;
        return stub;
    }

    bool initialized_ = false;
    std::vector<Product> products_;
    ListenerSet<IStoreListener> listener_;
};

}  // namespace services
