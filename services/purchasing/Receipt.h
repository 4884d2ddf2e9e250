#pragma once
// Store receipts and their check. A receipt is JSON text:
//
//   {"store":"Sandbox","payload":"{\"transactionId\":...,\"productId\":...}","signature":"<hex>"}
//
// where the signature is HMAC-SHA256 of the payload text under the receipt key of the settings.
// The game's purchase flow credits a purchase only when
//   1. VerifyReceipt accepts the receipt (the signature matches, compared in constant time),
//   2. the receipt's product is the product being processed, and
//   3. its transaction id is not yet in CreditedTransactions (which then records it).

#include <optional>
#include <string>
#include <string_view>

namespace services {

struct Receipt {
    std::string store;
    std::string transactionId;
    std::string productId;        // the game's id
    std::string storeSpecificId;  // the id in the store
    std::string purchaseTime;     // ISO 8601, UTC
};

// Signs a receipt's fields into receipt text.
std::string SignReceipt(const Receipt& receipt, std::string_view key);

// The receipt's fields when its signature is right for `key`; nothing for a forged, altered or
// malformed receipt, or an empty key.
std::optional<Receipt> VerifyReceipt(std::string_view receiptText, std::string_view key);

}  // namespace services
