#pragma once
// The text cipher of the save files and the string-based protected values: AES-CBC with PKCS#7
// padding and a zero IV, the key being the UTF-8 bytes of a text (16 characters: AES-128),
// the cipher text in standard Base64. The same text and key always give the same cipher text.
//
// A key whose UTF-8 length is not 16, 24 or 32 bytes, text that is not Base64 and cipher text
// whose padding does not check out (nearly always the result of a wrong key) raise
// engine::crypto::CryptoError. Error messages never contain the key.

#include <string>
#include <string_view>

namespace Quarn::Utils::Encrition {

class EncryptUtils {
public:
    // Characters in a freshly drawn key.
    static constexpr int keySize = 16;

    // Draws a new key of keySize letters and digits, enciphers `value` with it and hands the key
    // back through `key`.
    static std::string EncryptString(std::string_view value, std::string* key);
    static std::string EncryptString(std::string_view value, std::string_view key);
    static std::string DecryptString(std::string_view valueEncrypted, std::string_view key);
};

}  // namespace Quarn::Utils::Encrition
