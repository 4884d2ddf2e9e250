/*
 * Turns the purchase enums into names and holds the one slot through which the game reaches its
 * store. While no backend is installed the slot serves NoPurchasing, which answers an
 * initialisation with a failure and a restore with false. Callers can therefore use Instance
 * without testing for a missing store.
 */
#include "services/purchasing/Purchasing.h"

#include "engine/core/StaticReset.h"
#include "services/common/ListenerSet.h"
#include "services/common/ScriptedDelivery.h"

namespace services {

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enum, such as a cast integer. Leaving out a default case
    // lets the compiler warn when a new reason has no name here.
    return "PurchasingUnavailable";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

namespace {

// A device without an in-app store.
class NoPurchasing final : public IPurchasing {
public:
    // Clearing first makes a repeated call replace the listener instead of telling both. The
    // failure goes through delivery_, as a real backend's report would, so the listener is not
    // meant to expect it inside this call.
    void Initialize(IStoreListener* listener, const ConfigurationBuilder&) override {
        listener_.Clear();
        listener_.Add(listener);
        delivery_.Deliver("[Purchasing] initialisation", [this] {
            listener_.ForEach([](IStoreListener& l) { l.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable); });
        });
    }
    bool IsInitialized() const override { return false; }
    const Product* WithID(const std::string&) const override { return nullptr; }
    std::vector<Product> all() const override { return {}; }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const Product&) override {}
    // The callback is copied into the queued call and may be empty, hence the test before calling
    // it.
    void RestoreTransactions(std::function<void(bool)> done) override {
        delivery_.Deliver("[Purchasing] restore", [done] { if (done) done(false); });
    }

private:
    ListenerSet<IStoreListener> listener_;
    ScriptedDelivery delivery_;
};

// A function-local static is built on first use, so static initialisers in other files can reach
// the slot whatever order they run in.
ServiceSlot<IPurchasing>& Slot() {
    static ServiceSlot<IPurchasing> slot([]() -> std::unique_ptr<IPurchasing> { return std::make_unique<NoPurchasing>(); });
    return slot;
}
// A test double or a local backend goes; the inert stand-in answers again.
const engine::StaticReset resetSlot("services.Purchasing", [] { Slot().Install(nullptr); });

}  // namespace

IPurchasing& Purchasing::Instance() { return Slot().Get(); }
// Ownership passes to the slot. Ask Instance again after an Install instead of keeping the earlier
// reference, since the previous backend is shut down.
void Purchasing::Install(std::unique_ptr<IPurchasing> service) { Slot().Install(std::move(service)); }
bool Purchasing::IsInstalled() { return Slot().Installed(); }

}  // namespace services
