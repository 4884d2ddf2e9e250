/*
 * Wraps a text in two layers, the cipher inside and the string record outside, and takes them off
 * in reverse order when reading. An absent file gives an empty result, while a refused or
 * undecodable one raises SaveFileError.
 */
#include "persistence/SaveFile.h"

#include "persistence/EncryptUtils.h"
#include "persistence/StringRecord.h"
#include "services/common/Files.h"

namespace Quarn::Utils::PersistantSave {

namespace fs = std::filesystem;
using Encrition::EncryptUtils;

std::string SaveFile::Bytes(std::string_view content, std::string_view key) {
    return StringRecord::Write(EncryptUtils::EncryptString(content, key));
}

std::optional<std::string> SaveFile::ReadBytes(const fs::path& file) {
    services::FileRead read = services::ReadRegularFile(file.string(), services::kMaxStoredFileBytes);
    if (read.outcome == services::FileRead::Outcome::Missing) return std::nullopt;
    if (read.outcome == services::FileRead::Outcome::Refused) throw SaveFileError(read.error);
    // A member is not moved implicitly on return, so std::move saves copying the whole file.
    return std::move(read.bytes);
}

std::optional<std::string> SaveFile::Read(const fs::path& file, std::string_view key) {
    // Kept outside the try, so that a refusal keeps its own message instead of gaining a second
    // prefix.
    std::optional<std::string> bytes = ReadBytes(file);
    if (!bytes) return std::nullopt;
    try {
        return EncryptUtils::DecryptString(StringRecord::Read(*bytes), key);
    } catch (const std::exception& error) {
        throw SaveFileError("Cannot read " + file.string() + ": " + error.what());
    }
}

}  // namespace Quarn::Utils::PersistantSave
