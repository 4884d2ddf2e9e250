#pragma once

#include <stdexcept>

namespace engine::crypto {

// Raised for a key or IV of the wrong length, text that is not Base64, and cipher text that does
// not decrypt (bad padding: usually the wrong key). Messages never contain key material.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::crypto
