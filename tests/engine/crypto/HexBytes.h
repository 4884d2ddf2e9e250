/*
 * Turns lower-case hex text into bytes for the crypto tests, two digits per byte: "2b" becomes 2 *
 * 16 + 11 = 43.
 */
#pragma once

#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto::vectors {

// Test vectors are published in hexadecimal.
inline Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    // An odd last digit is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    }
    return bytes;
}

}  // namespace engine::crypto::vectors
