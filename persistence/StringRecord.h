#pragma once
// The outer layout of every save file: one text in the binary record of a single root string
// (MS-NRBF), little-endian:
//
//   0x00 | int32 1 | int32 -1 | int32 1 | int32 0     serialization header
//   0x06 | int32 1 | 7-bit length L | L bytes UTF-8   string object
//   0x0B                                              end of message
//
// The length is a 7-bit variable-length integer, low seven bits first, the top bit of a byte
// set when another follows: 1 byte up to 127, 2 bytes up to 16383, at most 5.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Quarn::Utils::PersistantSave {

// A file whose bytes are not a single-string record (truncated, another record type, no end byte).
class StringRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StringRecord {
public:
    static std::string Write(std::string_view text);
    // The text of the record at the start of `bytes`; anything after the end byte is ignored.
    // Raises StringRecordError.
    static std::string Read(std::string_view bytes);
};

}  // namespace Quarn::Utils::PersistantSave
