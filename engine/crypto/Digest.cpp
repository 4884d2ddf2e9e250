/*
 * Computes SHA-256 digests and HMACs with OpenSSL, and offers hex output and a comparison for the
 * results. The hash functions size their buffer first, let OpenSSL fill it, and throw CryptoError
 * on failure.
 */
#include "engine/crypto/Digest.h"

#include <climits>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine::crypto {

Bytes Sha256(ByteView data) {
    Bytes digest(kSha256Size);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        // Empties OpenSSL's error queue, so a later check elsewhere doesn't pick up this failure.
        ERR_clear_error();
        throw CryptoError("SHA-256 failed");
    }
    return digest;
}

Bytes HmacSha256(ByteView key, ByteView message) {
    if (key.size() > static_cast<std::size_t>(INT_MAX)) throw CryptoError("HMAC key is too large");
    // OpenSSL takes a null key pointer as "no key given"; an empty key must still be a key.
    static const unsigned char kNoBytes[1] = {0};
    const unsigned char* keyData = key.empty() ? kNoBytes : key.data();
    const unsigned char* messageData = message.empty() ? kNoBytes : message.data();

    Bytes mac(kSha256Size);
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), messageData, message.size(), mac.data(),
             &length) == nullptr) {
        ERR_clear_error();
        throw CryptoError("HMAC-SHA256 failed");
    }
    return mac;
}

std::string ToHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High half first: 0x2F becomes "2", then "f".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

bool EqualConstantTime(ByteView a, ByteView b) {
    if (a.size() != b.size()) return false;
    // CRYPTO_memcmp goes through the full length instead of stopping at the first difference. Two
    // empty views are equal without a call, as their pointers may be null.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine::crypto
