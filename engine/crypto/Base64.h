#pragma once

// Standard Base64 (RFC 4648: A-Z a-z 0-9 + /, padded with '='), as the save files store it.

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

std::string Base64Encode(ByteView bytes);

// Strict: the length must be a multiple of 4, every character must be in the alphabet, and '='
// may only end the text (at most two). White space and line breaks are rejected rather than
// skipped, since nothing of ours writes them. Throws CryptoError otherwise.
Bytes Base64Decode(std::string_view text);

}  // namespace engine::crypto
