/*
 * Enciphers text through AES-CBC into Base64 and deciphers by the same steps in reverse, which
 * needs the same key and IV.
 */
#include "persistence/EncryptUtils.h"

#include <array>
#include <cstdint>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "tools/RandomExt.h"

namespace Quarn::Utils::Encrition {

namespace {
// Every message is enciphered with a zero IV, which is what lets files written elsewhere read.
const std::array<std::uint8_t, engine::crypto::kAesBlockSize> kIv{};
}  // namespace

std::string EncryptUtils::EncryptString(std::string_view value, std::string* key) {
    std::string fresh = MathExt::RandomExt::NextString(keySize);
    // Passing the string and not its address picks the overload that uses a given key.
    std::string cipher = EncryptString(value, fresh);
    // Reached only when enciphering succeeded, so an exception leaves the caller's key unchanged.
    if (key != nullptr) *key = std::move(fresh);
    return cipher;
}

std::string EncryptUtils::EncryptString(std::string_view value, std::string_view key) {
    return engine::crypto::Base64Encode(engine::crypto::AesCbcEncrypt(value, key, kIv));
}

std::string EncryptUtils::DecryptString(std::string_view valueEncrypted, std::string_view key) {
    return engine::crypto::ToText(engine::crypto::AesCbcDecrypt(engine::crypto::Base64Decode(valueEncrypted), key, kIv));
}

}  // namespace Quarn::Utils::Encrition
