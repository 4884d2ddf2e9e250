/*
 * Pins the exact bytes of the save format layer by layer: the string record, the digest with its
 * salt, and the enciphered file built from both. Expected values are written out as constants
 * instead of being computed by the code under test, so a change that still reads its own output
 * but breaks existing files is caught. The tests need no folder and share no state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "persistence/EncryptUtils.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"
#include "persistence/StringRecord.h"

namespace {

using namespace Quarn::Utils::PersistantSave;
using Quarn::Utils::Encrition::EncryptUtils;

// Turns each pair of hex digits into one byte, so "7f0b" gives 0x7f and 0x0b. A single digit left
// at the end is dropped, and a pair that does not start with a hex digit makes stoi throw.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

const std::string kHeader = FromHex("0001000000ffffffff01000000000000000601000000");

TEST(StringRecordLayout, LengthTakesOneByteUpTo127AndTwoFrom128) {
    struct Case {
        std::size_t size;
        std::string prefix;
    };
    // The length is stored seven bits at a time, lowest first, with the top bit set while more
    // follows: 300 is 44 + 2 * 128, so 0xac (0x80 | 44) and then 0x02. The prefix for 0 needs an
    // explicit size, since a plain literal would end at its zero byte and give an empty string.
    const Case cases[] = {{0, std::string("\x00", 1)}, {127, "\x7f"}, {128, std::string("\x80\x01", 2)}, {300, "\xac\x02"},
                          {16383, "\xff\x7f"}, {16384, std::string("\x80\x80\x01", 3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string text(c.size, 'A');
        const std::string bytes = StringRecord::Write(text);
        EXPECT_EQ(bytes, kHeader + c.prefix + text + "\x0b");
        EXPECT_EQ(StringRecord::Read(bytes), text);
    }
}

TEST(StringRecordLayout, BytesAfterTheEndByteAreIgnoredAndDamageRaises) {
    const std::string bytes = StringRecord::Write("abc");
    EXPECT_EQ(StringRecord::Read(bytes + "left over from a longer file"), "abc");

    // The record for "abc" takes 27 bytes: 22 of header, 1 of length, 3 of text and the end byte.
    // Cutting two therefore leaves "ab" where the length promises three characters.
    const std::string damaged[] = {
        "",
        bytes.substr(0, 10),                        // inside the header
        bytes.substr(0, bytes.size() - 2),          // text cut short
        bytes.substr(0, bytes.size() - 1),          // no end byte
        bytes.substr(0, bytes.size() - 1) + "\x0c", // another byte in its place
        "\x01" + bytes.substr(1),                   // not a serialization header
        kHeader.substr(0, 22) + "\xff\xff\xff\xff\xff\x01",  // a length over five bytes
    };
    for (const std::string& d : damaged) EXPECT_THROW(StringRecord::Read(d), StringRecordError) << d.size();
}

TEST(SaveDigestValues, MatchTheWorkedValuesAndCountUtf16Units) {
    struct Case {
        const char* text;
        int32_t digest;
    };
    const Case cases[] = {
        {"", 371857150},
        {"abc", 1099313834},
        {"{}", 1947253782},
        {R"({"music":true,"effect":false,"showYearRezult":true})", 1096728131},
        {"Привет", 725792064},            // two-byte UTF-8, one UTF-16 unit each
        {"\xF0\x9F\x98\x80x", 1131360249},  // outside the BMP: a surrogate pair
    };
    for (const Case& c : cases) EXPECT_EQ(SaveDigest::Of(c.text), c.digest) << c.text;
    // The walk stops at a code unit 0.
    EXPECT_EQ(SaveDigest::Of(std::string("ab\0cd", 5)), SaveDigest::Of("ab"));
}

TEST(SaveDigestValues, FileTextIsTheSaltedDecimalAndOnlyANumberReads) {
    // The salt is combined by exclusive or: 0 leaves the digest as it is and -1 flips every bit,
    // which is the ~ on the next line.
    EXPECT_EQ(SaveDigest::FileText("{}", 0), "1947253782");
    EXPECT_EQ(SaveDigest::FileText("{}", -1), std::to_string(~1947253782));
    EXPECT_EQ(SaveDigest::ParseFileText("-2147483648"), INT32_MIN);
    EXPECT_EQ(SaveDigest::ParseFileText(" 42\n"), 42);
    // 2147483648 is one above the largest int32_t, so a number out of range is refused like text.
    // White space around a number is accepted, as the line above shows, but other trailing
    // characters are not.
    for (const char* bad : {"", "abc", "12a", "2147483648", "1.5", "--1"}) {
        EXPECT_THROW(SaveDigest::ParseFileText(bad), std::invalid_argument) << bad;
    }
}

// Files built outside the game (Python and the openssl command line) for the settings asset
// with the shipped key and the salt 861473.
TEST(SaveFileBytes, MatchAFileWrittenByAnotherProgram) {
    const std::string key = "wqxe7093PLMK2461";
    const std::string json = R"({"music":true,"effect":false,"showYearRezult":true})";
    const std::string data = FromHex(
        "0001000000ffffffff01000000000000000601000000587271346d4462434e764f737a562f69414a356758676c315763"
        "51325053564a67552b387773775473424b635a344a30786356353734524d3979544c774f6e495a6a6642596a4a6d6266"
        "5244527a4f6d6e52426a7143413d3d0b");
    const std::string hash = FromHex(
        "0001000000ffffffff01000000000000000601000000184a49386e6755384a2f6a4445366b505379364d4f6d673d3d0b");
    // Comparing whole files also requires that enciphering is repeatable: the same text and key
    // must give the same bytes each time.
    EXPECT_EQ(SaveFile::Bytes(json, key), data);
    EXPECT_EQ(SaveFile::Bytes(SaveDigest::FileText(json, 861473), key), hash);
    // Reading is checked separately from writing, so an error made the same way in both directions
    // cannot cancel out.
    EXPECT_EQ(EncryptUtils::DecryptString(StringRecord::Read(data), key), json);
    // Applying the same salt again by exclusive or undoes it, which brings back the plain digest.
    EXPECT_EQ(SaveDigest::ParseFileText(EncryptUtils::DecryptString(StringRecord::Read(hash), key)) ^ 861473,
              SaveDigest::Of(json));
}

}  // namespace
