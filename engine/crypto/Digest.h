#pragma once

// SHA-256 and HMAC-SHA256.

#include <string>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

inline constexpr std::size_t kSha256Size = 32;

Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView message);

// Lower-case hexadecimal, two digits per byte.
std::string ToHex(ByteView bytes);

// Compares in time that depends only on the lengths, so checking a signature does not reveal how
// much of it matched.
bool EqualConstantTime(ByteView a, ByteView b);

}  // namespace engine::crypto
