/*
 * Checks AES in CBC mode against published vectors, OpenSSL output and its own inverse, then
 * checks what it refuses. Encryption and decryption take the data, the key and the IV in that
 * order, and the key's length selects AES-128, AES-192 or AES-256. Hex vectors pass through
 * FromHex and short references through Base64. Bad lengths, damaged input and broken padding must
 * all surface as CryptoError.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "HexBytes.h"

namespace engine::crypto {
namespace {

using vectors::FromHex;

// A fixed IV makes equal text and key give equal output, which the comparisons with literal
// strings need.
const Bytes kZeroIv(kAesBlockSize, 0);
const std::string kKey = "0123456789abcdef";  // 16 characters: AES-128, as the save files use

// NIST SP 800-38A, F.2.1 (AES-128), F.2.3 (AES-192) and F.2.5 (AES-256): four blocks of CBC.
struct NistCase {
    // Labels the failing case through SCOPED_TRACE; the other two fields are lower-case hex for
    // FromHex.
    const char* name;
    const char* key;
    const char* cipher;
};
// The keys have 32, 48 and 64 hex digits, thus 16, 24 and 32 bytes. Each cipher is 64 bytes, as
// long as the shared plain text.
const NistCase kNistCases[] = {
    {"AES-128", "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"AES-192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};
const char* const kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const char* const kNistIv = "000102030405060708090a0b0c0d0e0f";

TEST(Aes, MatchesNistVectorsForEveryKeyLength) {
    const Bytes plain = FromHex(kNistPlain);
    for (const NistCase& c : kNistCases) {
        SCOPED_TRACE(c.name);
        const Bytes expected = FromHex(c.cipher);
        const Bytes cipher = AesCbcEncrypt(plain, FromHex(c.key), FromHex(kNistIv));
        // Whole blocks still get a full block of padding after the published ones.
        ASSERT_EQ(cipher.size(), expected.size() + kAesBlockSize);
        // The result has 80 bytes: 64 published ones and 16 of padding. Only the first 64 can be
        // compared with the vector; the decryption below covers the rest.
        EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + static_cast<long>(expected.size())), expected);
        EXPECT_EQ(AesCbcDecrypt(cipher, FromHex(c.key), FromHex(kNistIv)), plain);
    }
}

// Padding is added even to empty input, giving 16 bytes. Base64 turns 15 of them into 20
// characters and the last one into two characters and two equals signs, 24 in all.
TEST(Aes, EmptyTextIsOnePaddingBlockOf24Base64Characters) {
    const std::string encoded = Base64Encode(AesCbcEncrypt("", kKey, kZeroIv));
    // Reference from `openssl enc -aes-128-cbc` with the same key and a zero IV.
    EXPECT_EQ(encoded, "N3Ii4GGpJMWRzZwn6hY+1A==");
    EXPECT_EQ(ToText(AesCbcDecrypt(Base64Decode(encoded), kKey, kZeroIv)), "");
}

TEST(Aes, Utf8TextMatchesOpenSslAndIsStableUnderTheZeroIv) {
    // Six Cyrillic letters take two bytes each, so the text is 20 bytes long and pads to two
    // blocks.
    const std::string text = "Привет, realm!";
    const std::string encoded = Base64Encode(AesCbcEncrypt(text, kKey, kZeroIv));
    EXPECT_EQ(encoded, "3YKJRLvcM0T79r+XAZMdB2fhXN6XD3dPcvK+M/BQtJo=");
    EXPECT_EQ(Base64Encode(AesCbcEncrypt(text, kKey, kZeroIv)), encoded);
}

TEST(Aes, RoundTripsAroundBlockBoundaries) {
    for (const std::size_t length : {1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        SCOPED_TRACE(length);
        Bytes plain(length);
        // The cast wraps at 256, and since 7 is odd the pattern passes through all 256 values
        // before it repeats.
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
        const Bytes cipher = AesCbcEncrypt(plain, kKey, kZeroIv);
        // Padding adds 1 to 16 bytes: length 15 gives 16, but 16 gives 32 and 1000 gives 1008.
        EXPECT_EQ(cipher.size(), (length / kAesBlockSize + 1) * kAesBlockSize);
        EXPECT_EQ(AesCbcDecrypt(cipher, kKey, kZeroIv), plain);
    }
}

TEST(Aes, RejectsKeysAndIvsOfOtherLengths) {
    // Empty, or one byte away from the valid lengths 16 and 32.
    for (const std::size_t length : {0u, 15u, 17u, 31u, 33u}) {
        SCOPED_TRACE(length);
        const std::string key(length, 'k');
        EXPECT_THROW(AesCbcEncrypt("text", key, kZeroIv), CryptoError);
        // One whole block of cipher text, so the key length is the only reason to throw.
        EXPECT_THROW(AesCbcDecrypt(Bytes(16), key, kZeroIv), CryptoError);
    }
    EXPECT_THROW(AesCbcEncrypt("text", kKey, Bytes(15)), CryptoError);
    EXPECT_THROW(AesCbcEncrypt("text", kKey, Bytes(17)), CryptoError);
}

TEST(Aes, KeyErrorNamesTheLengthButNeverTheKey) {
    try {
        AesCbcEncrypt("text", "secretkey123456", kZeroIv);  // 15 bytes
        FAIL() << "expected CryptoError";
    } catch (const CryptoError& error) {
        const std::string message = error.what();
        // The length helps to find the mistake, while the key itself must not reach logs through
        // the message.
        EXPECT_NE(message.find("15"), std::string::npos) << message;
        EXPECT_EQ(message.find("secret"), std::string::npos) << message;
    }
}

TEST(Aes, DecryptRejectsWrongKeyAndDamagedCipherText) {
    const Bytes cipher = AesCbcEncrypt("the player's progress", kKey, kZeroIv);
    // A wrong key shows only through the padding of the last block, which random bytes would pass
    // now and then. Fixed text and keys keep the outcome the same on every run.
    EXPECT_THROW(AesCbcDecrypt(cipher, "fedcba9876543210", kZeroIv), CryptoError);  // bad padding

    EXPECT_THROW(AesCbcDecrypt(Bytes(), kKey, kZeroIv), CryptoError);
    // One byte short leaves 31, which is not a whole number of blocks.
    EXPECT_THROW(AesCbcDecrypt(Bytes(cipher.begin(), cipher.end() - 1), kKey, kZeroIv), CryptoError);
}

}  // namespace
}  // namespace engine::crypto
