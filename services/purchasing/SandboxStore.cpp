/*
 * Plays the part of a platform store: it asks the player through a popup, signs a receipt for a
 * confirmed purchase, writes it to the ledger and offers it to the listener. Offer is the one path
 * to ProcessPurchase, shared by new purchases, unfinished ones found by Initialize, and restores.
 * An entry stays unfinished until the listener answers Complete or ConfirmPendingPurchase is
 * called. Initialize must succeed first, since it loads the key and fills the product list the
 * other calls rely on.
 */
#include "services/purchasing/SandboxStore.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/crypto/Digest.h"
#include "engine/i18n/Tr.h"
#include "services/common/Clock.h"
#include "services/common/Deliver.h"
#include "services/common/Files.h"
#include "services/purchasing/Receipt.h"

namespace services {

// 16 random bytes become 32 hexadecimal digits. Throws when OpenSSL has no randomness to give,
// rather than hand out an id that could repeat.
std::string NewTransactionId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random source");
    return engine::crypto::ToHex(bytes);
}

SandboxStore::SandboxStore(const ServiceSettings& /*settings*/, SandboxStoreOptions options)
    : options_(options), ledger_(JoinPath(DataFolder(), SandboxLedger::kFileName)) {}

SandboxStore::~SandboxStore() {
    if (ConfirmPopup* p = popup_.get()) {
        // A popup destroyed unanswered answers false. life_ still exists during this destructor,
        // so the callback's own check would let that answer through; clearing onAnswer first
        // prevents it.
        p->onAnswer = nullptr;
        engine::GameObject::DestroyImmediate(p->gameObject());
    }
}

// The listener is looked up when the queued call runs, not when it is queued.
template <class F>
void SandboxStore::Tell(const char* where, F&& call) {
    DeliverOnMain(life_, where, [this, call = std::forward<F>(call)] { listener_.ForEach(call); });
}

void SandboxStore::Initialize(IStoreListener* listener, const ConfigurationBuilder& configuration) {
    // Only a successful start blocks a second call. After a failure the game may call again, and a
    // key that was already loaded is kept.
    if (initialized_) return;
    listener_.Clear();
    listener_.Add(listener);
    std::string error;
    if (!key_) key_ = ReceiptSigningKey::LoadOrCreate(SandboxKeyFolder(), error);
    if (!key_) {
        engine::Debug::LogError("[Purchasing] No receipt key pair (" + error + "); the sandbox store stays closed");
        Tell("[Purchasing] initialisation", [](IStoreListener& l) { l.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable); });
        return;
    }
    if (configuration.products().empty()) {
        Tell("[Purchasing] initialisation", [](IStoreListener& l) { l.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable); });
        return;
    }
    // Rebuilding the list ends the life of pointers WithID gave out earlier.
    products_.clear();
    for (const auto& def : configuration.products())
        products_.push_back({def, def.StoreSpecificId(kSandboxStore), true, {}, {}});
    initialized_ = true;
    // Queued ahead of the offers below, which also need the product list filled, because Offer
    // copies the product from it.
    Tell("[Purchasing] initialisation", [](IStoreListener& l) { l.OnInitialized(); });
    // Purchases paid for but never finished (the game quit before crediting) come back now.
    for (const auto& entry : ledger_.entries())
        if (!entry.finished) Offer(entry);
}

const Product* SandboxStore::WithID(const std::string& productId) const {
    for (const auto& p : products_)
        if (p.definition.id == productId) return &p;
    return nullptr;
}

// Falls back to a bare product carrying just the id, so that a failure or an old ledger entry can
// still be reported for a product that is not registered.
Product SandboxStore::Stub(const std::string& productId) const {
    if (const Product* p = WithID(productId)) return *p;
    Product stub;
    stub.definition.id = productId;
    stub.storeSpecificId = productId;
    return stub;
}

// The checks run in a fixed order and the first that fails decides the reason: an unregistered id
// gives ProductUnavailable even while a popup is open. Each failure reaches the listener through
// Tell, not as a return value.
void SandboxStore::InitiatePurchase(const std::string& productId) {
    auto fail = [this, &productId](PurchaseFailureReason reason) {
        Tell("[Purchasing] purchase failed",
             [product = Stub(productId), reason](IStoreListener& l) { l.OnPurchaseFailed(product, reason); });
    };
    if (!initialized_) return fail(PurchaseFailureReason::PurchasingUnavailable);
    const Product* product = WithID(productId);
    if (!product || !product->availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
    if (popup_) return fail(PurchaseFailureReason::ExistingPurchasePending);
    // The popup can outlive the store, so its callback tests this weak pointer before it touches
    // `this`.
    std::weak_ptr<void> life = life_;
    popup_ = ConfirmPopup::Open(productId,
                                engine::i18n::Tr("Buy \"{product}\"?\nSandbox store: nothing is charged.",
                                                 {{"product", product->storeSpecificId}}),
                                options_.sortingOrder, [this, life, productId](bool confirmed) {
                                    if (!life.expired()) Answered(productId, confirmed);
                                });
}

void SandboxStore::Answered(const std::string& productId, bool confirmed) {
    // Cleared first, since a popup still set here would make the next purchase fail with
    // ExistingPurchasePending.
    popup_ = nullptr;
    if (!confirmed) {
        Tell("[Purchasing] purchase failed", [product = Stub(productId)](IStoreListener& l) {
            l.OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        });
        return;
    }
    const Product product = Stub(productId);
    Receipt receipt;
    receipt.store = kSandboxStore;
    receipt.transactionId = NewTransactionId();
    receipt.productId = product.definition.id;
    receipt.storeSpecificId = product.storeSpecificId;
    receipt.purchaseTime = IsoUtc(WallClock::now());
    LedgerEntry entry{receipt.transactionId, productId, SignReceipt(receipt, *key_), false};
    // Recorded before it is offered: if the game stops in between, the next Initialize finds the
    // entry unfinished and offers it again.
    ledger_.Add(entry);
    Offer(entry);
}

void SandboxStore::Offer(const LedgerEntry& entry) {
    Product product = Stub(entry.productId);
    product.transactionID = entry.transactionId;
    product.receipt = entry.receipt;
    // The product is captured by value, so later changes to the ledger's entries do not affect a
    // queued offer.
    DeliverOnMain(life_, "[Purchasing] process purchase", [this, product] {
        bool complete = false;
        listener_.ForEach([&](IStoreListener& l) { complete = l.ProcessPurchase(product) == PurchaseProcessingResult::Complete; });
        // With a Pending answer, or no listener left to ask, the entry stays unfinished and comes
        // back later.
        if (complete) ledger_.Finish(product.transactionID);
    });
}

void SandboxStore::ConfirmPendingPurchase(const Product& product) {
    if (!ledger_.Finish(product.transactionID))
        engine::Debug::LogWarning("[Purchasing] No pending transaction '" + product.transactionID + "' to confirm");
}

void SandboxStore::RestoreTransactions(std::function<void(bool)> done) {
    if (initialized_) {
        for (const auto& entry : ledger_.entries()) {
            const Product* p = WithID(entry.productId);
            // Subscriptions count as owned too. A finished consumable is skipped, a finished
            // non-consumable is offered again, and an unfinished entry is offered whatever its
            // type, even if its product is no longer registered.
            const bool owned = p && p->definition.type != ProductType::Consumable;
            if (!entry.finished || owned) Offer(entry);
        }
    }
    // Queued after the offers. It reports whether the store was initialised, not whether anything
    // was restored, so an empty ledger still gives true.
    DeliverOnMain(life_, "[Purchasing] restore", [done, ok = initialized_] { CallGuarded("[Purchasing] restore", done, ok); });
}

}  // namespace services
