/*
 * Writes and reads the fixed frame around one text. Write appends the fields in order, and Read
 * walks over them with a Reader whose position only moves forward and is named in its error
 * messages. Reading goes through Byte and Take, which check what is left before they touch the
 * data.
 */
#include "persistence/StringRecord.h"

#include <cstdint>
#include <limits>

namespace Quarn::Utils::PersistantSave {

namespace {

constexpr std::uint8_t kHeaderRecord = 0x00;
constexpr std::uint8_t kStringRecord = 0x06;
constexpr std::uint8_t kEndRecord = 0x0B;

// Shifting writes the low byte first whatever the machine's own byte order: 1 becomes 01 00 00 00
// and -1 becomes FF FF FF FF.
void PutInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Holds a view only, so the bytes must outlive the reader and what Take returns;
// StringRecord::Read copies the text out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t Byte(const char* what) {
        if (pos_ >= bytes_.size()) Fail(std::string("the file ends before ") + what);
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }

    std::int32_t Int32(const char* what) {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<std::uint32_t>(Byte(what)) << shift;
        return static_cast<std::int32_t>(bits);
    }

    // Each byte adds seven bits above the earlier ones: AC 02 is 0x2C + (2 << 7) = 44 + 256 = 300.
    std::uint32_t Length() {
        std::uint32_t value = 0;
        for (int i = 0; i < 5; ++i) {
            const std::uint8_t b = Byte("the text length");
            value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) {
                if (value > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
                    Fail("the text length is out of range");
                }
                return value;
            }
        }
        Fail("the text length runs over five bytes");
    }

    std::string_view Take(std::size_t count) {
        // The position never passes the size, so the subtraction cannot wrap. A length larger than
        // the file fails here, before a string of that size is allocated.
        if (bytes_.size() - pos_ < count) {
            Fail("the text is cut short (" + std::to_string(bytes_.size() - pos_) + " of " + std::to_string(count) + " bytes)");
        }
        const std::string_view out = bytes_.substr(pos_, count);
        pos_ += count;
        return out;
    }

    // Being noreturn, it lets Length end in a call to Fail without a return value.
    [[noreturn]] void Fail(const std::string& why) const {
        throw StringRecordError("not a save record: " + why + " (byte " + std::to_string(pos_) + ")");
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string StringRecord::Write(std::string_view text) {
    std::string out;
    // 28 is the most the frame can add: 17 bytes of header, 5 before the length, up to 5 of length
    // and the end byte.
    out.reserve(text.size() + 28);
    out.push_back(static_cast<char>(kHeaderRecord));
    PutInt32(out, 1);   // root object
    PutInt32(out, -1);  // header
    PutInt32(out, 1);   // major version
    PutInt32(out, 0);   // minor version
    out.push_back(static_cast<char>(kStringRecord));
    PutInt32(out, 1);  // object id
    auto length = static_cast<std::uint32_t>(text.size());
    // The body runs at least once, so an empty text still gets its length byte 0. For 300 it
    // writes AC, then 02.
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length != 0) b |= 0x80;
        out.push_back(static_cast<char>(b));
    } while (length != 0);
    out.append(text);
    out.push_back(static_cast<char>(kEndRecord));
    return out;
}

std::string StringRecord::Read(std::string_view bytes) {
    Reader in(bytes);
    if (in.Byte("the header") != kHeaderRecord) in.Fail("no serialization header");
    in.Int32("the header");  // root id, header id and version are not checked: any writer's do
    in.Int32("the header");
    // This third number is the major version and must be 1; the minor version after it is skipped.
    if (in.Int32("the header") != 1) in.Fail("unknown format version");
    in.Int32("the header");
    if (in.Byte("the string record") != kStringRecord) in.Fail("the root is not a string");
    in.Int32("the string record");
    const std::uint32_t length = in.Length();
    std::string text(in.Take(length));
    // Also catches a length that does not fit the text, unless the byte at that place happens to
    // be 0x0B.
    if (in.Byte("the end of the record") != kEndRecord) in.Fail("no end-of-message byte after the text");
    return text;
}

}  // namespace Quarn::Utils::PersistantSave
