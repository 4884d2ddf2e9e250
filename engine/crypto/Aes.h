#pragma once

// AES in CBC mode with PKCS#7 padding. The key length chooses the variant: 16 bytes AES-128,
// 24 bytes AES-192, 32 bytes AES-256; the IV is one 16-byte block (all zeros is allowed and is
// what the save files use, so the same text and key always give the same cipher text).

#include <cstddef>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

inline constexpr std::size_t kAesBlockSize = 16;

// The cipher text is always padded: 1 to 16 bytes are added, so the empty text gives one block.
// Throws CryptoError for a key that is not 16, 24 or 32 bytes or an IV that is not 16 bytes.
Bytes AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv);

// Throws CryptoError for a wrong key or IV length, cipher text that is not a whole number of
// blocks, or padding that does not check out (the usual result of a wrong key).
Bytes AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv);

}  // namespace engine::crypto
