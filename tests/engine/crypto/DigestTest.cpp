#include <string>

#include <gtest/gtest.h>

#include "engine/crypto/Digest.h"
#include "HexBytes.h"

namespace engine::crypto {
namespace {

using vectors::FromHex;

TEST(Digest, Sha256KnownValues) {
    EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Digest, HmacSha256Rfc4231Vectors) {
    // Test case 1: a 20-byte key of 0x0b.
    EXPECT_EQ(ToHex(HmacSha256(Bytes(20, 0x0b), "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // Test case 2: a key shorter than the block.
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Test case 6: a key longer than the block is hashed first.
    EXPECT_EQ(ToHex(HmacSha256(Bytes(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(Digest, HmacWithEmptyKeyIsStillKeyed) {
    EXPECT_EQ(ToHex(HmacSha256("", "")), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Digest, EqualConstantTimeComparesWholeBuffers) {
    const Bytes mac = FromHex("00ff10");
    EXPECT_TRUE(EqualConstantTime(mac, FromHex("00ff10")));
    EXPECT_FALSE(EqualConstantTime(mac, FromHex("00ff11")));
    EXPECT_FALSE(EqualConstantTime(mac, FromHex("00ff")));
    EXPECT_TRUE(EqualConstantTime(Bytes(), ""));
}

}  // namespace
}  // namespace engine::crypto
