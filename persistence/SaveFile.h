#pragma once
// One enciphered save file: the single-string record holding EncryptString(content, key).

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quarn::Utils::PersistantSave {

// A save file that exists but cannot be read back: not the record layout, text that is not
// Base64, a cipher error (usually the wrong key), or a digest text that is not a number. The
// message names the file and the reason, never the key.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFile {
public:
    // The bytes of a file holding `content`.
    static std::string Bytes(std::string_view content, std::string_view key);

    // The deciphered content, or nothing when the file does not exist. Raises SaveFileError.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string_view key);

    // The raw bytes of a file, or nothing when it does not exist. Raises SaveFileError, naming
    // the file, when it exists but cannot be read, is not a regular file or is over 16 MiB;
    // never blocks (a FIFO in place of a save is refused, not waited on).
    static std::optional<std::string> ReadBytes(const std::filesystem::path& file);
};

}  // namespace Quarn::Utils::PersistantSave
