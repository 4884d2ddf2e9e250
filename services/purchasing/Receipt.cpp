/*
 * Turns a receipt into signed JSON text and checks such text on the way back. The payload travels
 * as a string inside the outer object, so the signature is checked over exactly the characters
 * that were signed, whatever a second dump would produce.
 */
#include "services/purchasing/Receipt.h"

#include "engine/json/Tree.h"

namespace services {

using engine::json::Json;

namespace {

// A missing key and a value of another type both give an empty string, so callers need a single
// test.
std::string Text(const Json& tree, const char* key) {
    const Json* v = engine::json::Find(tree, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

}  // namespace

std::string SignReceipt(const Receipt& receipt, const ReceiptSigningKey& key) {
    Json payload = Json::object();
    payload["transactionId"] = receipt.transactionId;
    payload["productId"] = receipt.productId;
    payload["storeSpecificId"] = receipt.storeSpecificId;
    payload["purchaseTime"] = receipt.purchaseTime;
    const std::string payloadText = engine::json::Dump(payload);
    Json outer = Json::object();
    outer["store"] = receipt.store;
    outer["payload"] = payloadText;
    outer["signature"] = key.Sign(payloadText);
    return engine::json::Dump(outer);
}

std::optional<Receipt> VerifyReceipt(std::string_view receiptText, std::string_view publicKeyPem) {
    if (publicKeyPem.empty()) return std::nullopt;
    try {
        const Json outer = engine::json::Parse(receiptText);
        if (!outer.is_object()) return std::nullopt;
        const std::string payloadText = Text(outer, "payload");
        const std::string given = Text(outer, "signature");
        if (payloadText.empty() || given.empty()) return std::nullopt;
        // The payload is parsed only once its signature holds.
        if (!VerifySignature(publicKeyPem, payloadText, given)) return std::nullopt;
        const Json payload = engine::json::Parse(payloadText);
        if (!payload.is_object()) return std::nullopt;
        Receipt r;
        r.store = Text(outer, "store");
        r.transactionId = Text(payload, "transactionId");
        r.productId = Text(payload, "productId");
        r.storeSpecificId = Text(payload, "storeSpecificId");
        r.purchaseTime = Text(payload, "purchaseTime");
        // Without these two ids the purchase could be neither matched to a product nor remembered
        // as credited.
        if (r.transactionId.empty() || r.productId.empty()) return std::nullopt;
        return r;
    } catch (const std::exception&) {  // text that is not JSON
        return std::nullopt;
    }
}

}  // namespace services
