#pragma once
// The in-app purchase service as the game calls it: register products, buy one, hear how it
// went, and restore earlier transactions. Main thread only; listener calls arrive on the main
// thread at the start of a later frame. A listener that is a component is skipped once
// destroyed.
//
// Before crediting anything for ProcessPurchase the game checks the product's receipt
// (VerifyReceipt) and refuses a transaction id it has credited already (CreditedTransactions).

#include <functional>
#include <string>
#include <vector>

#include "services/purchasing/Product.h"

namespace services {

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// Complete: the purchase is credited and the store may finish (consume) it. Pending: the game
// will call ConfirmPendingPurchase later; until then the store offers it again at start-up.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IPurchasing {
public:
    virtual ~IPurchasing() = default;

    // Registers the products and starts the store; the listener hears OnInitialized or
    // OnInitializeFailed. A second call while initialised does nothing.
    virtual void Initialize(IStoreListener* listener, const ConfigurationBuilder& configuration) = 0;
    virtual bool IsInitialized() const = 0;

    // The product with the game's id, or nullptr; valid until the next Initialize.
    virtual const Product* WithID(const std::string& productId) const = 0;
    virtual std::vector<Product> all() const = 0;

    // Starts buying; the listener hears ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes a purchase the game answered Pending for.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;

    // Offers again, through ProcessPurchase, the purchases the player still owns (non-consumable
    // products, and purchases never finished); `done(true)` when the store was asked.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

}  // namespace services
