#pragma once
// Store receipts and their check. A receipt is JSON text:
//
//   {"store":"Sandbox","payload":"{\"transactionId\":...,\"productId\":...}","signature":"<hex>"}
//
// where the signature is the store's Ed25519 signature of the payload text (ReceiptKeys.h): the
// store signs with its private key, the game checks with the public key only. The game's
// purchase flow credits a purchase only when
//   1. VerifyReceipt accepts the receipt (the signature is the store's),
//   2. the receipt's product is the product being processed, and
//   3. its transaction id is not yet in CreditedTransactions (which then records it).

#include <optional>
#include <string>
#include <string_view>

#include "services/purchasing/ReceiptKeys.h"

namespace services {

struct Receipt {
    std::string store;
    std::string transactionId;
    std::string productId;        // the game's id
    std::string storeSpecificId;  // the id in the store
    std::string purchaseTime;     // ISO 8601, UTC
};

// Signs a receipt's fields into receipt text (the store's side).
std::string SignReceipt(const Receipt& receipt, const ReceiptSigningKey& key);

// The receipt's fields when it is signed by the holder of `publicKeyPem`; nothing for a forged,
// altered or malformed receipt, or a key that is not an Ed25519 public key.
std::optional<Receipt> VerifyReceipt(std::string_view receiptText, std::string_view publicKeyPem);

}  // namespace services
