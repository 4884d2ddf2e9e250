#pragma once
// The digest of a save's JSON text, stored salted in the digest file beside it: a hash over the
// text's UTF-16 code units taken in pairs (two running values, h x 33 XOR unit, stopping at a
// code unit 0), combined as h1 + h2 x 1566083941 in wrapping 32-bit arithmetic. It matches the
// hash that files written by earlier versions of the game carry: "" 371857150, "abc"
// 1099313834, "{}" 1947253782.

#include <cstdint>
#include <string>
#include <string_view>

namespace Quarn::Utils::PersistantSave {

class SaveDigest {
public:
    // `text` is UTF-8; invalid bytes count as U+FFFD, the way a text decoder reads them.
    static std::int32_t Of(std::string_view text);

    // The digest file's text: (digest XOR salt) in decimal.
    static std::string FileText(std::string_view json, std::int32_t hashSalt);
    // A decimal signed 32-bit integer (white space around it and a leading "+" allowed);
    // raises std::invalid_argument otherwise.
    static std::int32_t ParseFileText(std::string_view text);
};

}  // namespace Quarn::Utils::PersistantSave
