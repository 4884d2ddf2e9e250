/*
 * Checks Base64 in both directions against the RFC vectors and all byte values, then checks that
 * decoding is strict. Malformed text must throw CryptoError rather than give a partial result.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"

namespace engine::crypto {
namespace {

TEST(Base64, Rfc4648Vectors) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Base64Encode(c.plain), c.encoded);
        EXPECT_EQ(ToText(Base64Decode(c.encoded)), c.plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    const std::string encoded = Base64Encode(bytes);
    // Makes sure the data reaches the last two symbols of the alphabet, where the URL form
    // differs.
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(Base64Decode(encoded), bytes);
}

TEST(Base64, RejectsMalformedText) {
    // Covers lengths that are not a multiple of four, foreign symbols, misplaced or surplus
    // padding, and white space.
    for (const char* text : {"Zm9", "Zm9vY", "Zm9v!", "Zm-v", "Zm_v", "Zg=a", "Z===", "====", "=Zg=",
                             "Zm 9v", "Zm9v\n", " Zm9v", "Zm9v===="}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Base64Decode(text), CryptoError);
    }
}

}  // namespace
}  // namespace engine::crypto
