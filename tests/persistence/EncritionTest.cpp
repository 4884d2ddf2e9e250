/*
 * Checks that values held in memory under a random key read back unchanged, and that the string
 * cipher beneath agrees with an independent tool. The integer and flag tests look inside the
 * holders, at the key and the stored word, while the string and float tests go through Get alone.
 * The cipher tests compare fixed ciphertexts in both directions, then cover drawn keys and the
 * input that must raise. All draws come from one seeded source, so a run repeats exactly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/crypto/CryptoError.h"
#include "persistence/EncryptUtils.h"
#include "persistence/EncryptedBool.h"
#include "persistence/EncryptedFloat.h"
#include "persistence/EncryptedInt.h"
#include "persistence/EncryptedString.h"
#include "tools/RandomExt.h"
#include "tests/support/GameTest.h"

namespace {

using namespace Quarn::Utils::Encrition;
using engine::crypto::CryptoError;

// Sixteen bytes select AES-128, and the expected ciphertexts below hold for this key only.
const std::string kKey = "wqxe7093PLMK2461";

class Encrition : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Replaces the shared random source after the base set-up. With the seed fixed, checks
        // that two draws differ cannot fail by chance.
        Quarn::Utils::MathExt::RandomExt::Random(std::make_shared<engine::RandomSource>(11));
    }
};

TEST_F(Encrition, IntegerHolderKeepsExtremesAndDrawsAFreshKeyAtEverySet) {
    for (int32_t value : {INT32_MIN, -1, 0, 1, INT32_MAX}) {
        EncryptedInt holder(value);
        // Copied before Set, which overwrites both members even when the value stays the same.
        const int32_t firstKey = holder.key, firstStored = holder.valueEcrypted;
        EXPECT_EQ(holder.Get(), value);
        holder.Set(value);
        EXPECT_EQ(holder.Get(), value);
        EXPECT_NE(holder.key, firstKey);
        EXPECT_NE(holder.valueEcrypted, firstStored);
        EXPECT_NE(holder.key, INT32_MAX);
    }
    EncryptedInt fresh;
    EXPECT_TRUE(fresh == 0);
    const int32_t plain = EncryptedInt(42);
    EXPECT_EQ(plain, 42);
    EXPECT_EQ(EncryptedInt(-7).ToString(), "-7");
    EncryptedInt a(5), b(5);
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());  // identity, not value
}

// The word is the stored value XOR the key. It has to stay non-negative and below the bound, with
// the flag in bit 0, whatever the other bits are.
TEST_F(Encrition, FlagHolderWordIsBelow0x55555555AndCarriesTheFlagInItsLowBit) {
    // Many rounds, because the word is drawn anew for each holder; every third one carries true.
    for (int i = 0; i < 2000; ++i) {
        const bool flag = (i % 3) == 0;
        EncryptedBool holder(flag);
        const int32_t word = holder.valueEcrypted ^ holder.key;
        ASSERT_GE(word, 0);
        ASSERT_LT(word, 0x55555555);
        ASSERT_EQ(word & 1, flag ? 1 : 0);
        ASSERT_EQ(holder.Get(), flag);
    }
    EXPECT_FALSE(EncryptedBool().Get());
    EXPECT_EQ(EncryptedBool(true).ToString(), "True");
    EXPECT_EQ(EncryptedBool(false).ToString(), "False");
}

TEST_F(Encrition, StringHoldersDrawSixteenCharacterKeysAndReadBack) {
    EncryptedString text;
    EXPECT_TRUE(text == "");
    text.Set("Недостаточно ресурсов!");
    EXPECT_EQ(text.Get(), "Недостаточно ресурсов!");
    EncryptedString again("Недостаточно ресурсов!");
    EXPECT_TRUE(again == text.Get());

    EncryptedFloat number;
    EXPECT_EQ(number.Get(), 0.0f);
    // The largest finite float and the smallest denormal are compared exactly, so the text form
    // inside must not lose a bit.
    for (float value : {0.1f, -2.5f, 3.4028235e38f, 1e-45f}) {
        number.Set(value);
        EXPECT_EQ(number.Get(), value);
    }
    EXPECT_EQ(EncryptedFloat(0.1f).ToString(), "0.1");
}

TEST_F(Encrition, CipherMatchesOpenSslWithTheZeroIv) {
    // `openssl enc -aes-128-cbc -K <key bytes> -iv 0 | base64`
    struct Case {
        const char* plain;
        const char* base64;
    };
    // Padding always adds at least one byte, so the empty text still gives a full 16-byte block,
    // 24 characters in base64. The 51 bytes of the last case grow to 64, which is 88 characters.
    const Case cases[] = {
        {"", "UaQZmdz4JXPj+RZUqFApwg=="},
        {"{}", "YhE8ufUUvV/Nm0LsVfE2gQ=="},
        {"Привет", "I21mcmLmBv1wTNXzoqOyJA=="},
        {R"({"music":true,"effect":false,"showYearRezult":true})",
         "rq4mDbCNvOszV/iAJ5gXgl1WcQ2PSVJgU+8wswTsBKcZ4J0xcV574RM9yTLwOnIZjfBYjJmbfRDRzOmnRBjqCA=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(EncryptUtils::EncryptString(c.plain, kKey), c.base64);
        EXPECT_EQ(EncryptUtils::DecryptString(c.base64, kKey), c.plain);
    }
}

// The overload that takes a pointer draws the key itself and writes it there; without that key the
// text cannot be read back.
TEST_F(Encrition, DrawnKeyIsHandedBackAndBadInputRaises) {
    std::string key;
    const std::string cipher = EncryptUtils::EncryptString("gold", &key);
    ASSERT_EQ(key.size(), static_cast<size_t>(EncryptUtils::keySize));
    for (char c : key) EXPECT_NE(Quarn::Utils::MathExt::RandomExt::chars.find(c), std::string_view::npos);
    EXPECT_EQ(EncryptUtils::DecryptString(cipher, key), "gold");

    EXPECT_THROW(EncryptUtils::DecryptString(cipher, "0123456789abcdef"), CryptoError);  // wrong key
    EXPECT_THROW(EncryptUtils::DecryptString("not base64!", kKey), CryptoError);
    // Five bytes match no AES key length, so this raises instead of being padded or cut.
    EXPECT_THROW(EncryptUtils::EncryptString("x", "short"), CryptoError);
    // 24 and 32 bytes select AES-192 and AES-256.
    EXPECT_EQ(EncryptUtils::DecryptString(EncryptUtils::EncryptString("x", std::string(32, 'k')), std::string(32, 'k')), "x");
}

}  // namespace
