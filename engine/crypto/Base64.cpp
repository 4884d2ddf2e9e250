/*
 * Converts between bytes and padded Base64 text using OpenSSL's block functions. Decoding checks
 * length, padding and alphabet itself before it calls OpenSSL, and afterwards trims the bytes that
 * the padding stood for.
 */
#include "engine/crypto/Base64.h"

#include <climits>

#include <openssl/evp.h>

namespace engine::crypto {

namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
    // Keeps the encoded length, four characters for every three bytes, within the int that
    // EVP_EncodeBlock returns.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) / 4 * 3) throw CryptoError("Base64: input is too large");
    // EVP_EncodeBlock writes 4 characters per 3 bytes and a terminating zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    // Cuts off the terminating zero, which the returned length doesn't count.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

Bytes Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw CryptoError("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    if (text.size() > static_cast<std::size_t>(INT_MAX)) throw CryptoError("Base64: input is too large");

    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // Needed because EVP_DecodeBlock tolerates white space at the ends. An '=' anywhere before the
    // counted padding is refused here too.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!InAlphabet(text[i])) {
            throw CryptoError("Base64: invalid character at position " + std::to_string(i));
        }
    }
    if (text.empty()) return {};

    // For "TWE=" this reserves 3 bytes; the decoder returns 3, and the one '=' cuts the result to
    // the 2 bytes of "Ma".
    Bytes bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) throw CryptoError("Base64: invalid text");
    // EVP_DecodeBlock counts the '=' padding as zero bytes; one byte less per '='.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace engine::crypto
