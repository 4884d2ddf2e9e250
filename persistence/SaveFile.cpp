#include "persistence/SaveFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "persistence/EncryptUtils.h"
#include "persistence/StringRecord.h"

namespace Quarn::Utils::PersistantSave {

namespace fs = std::filesystem;
using Encrition::EncryptUtils;

std::string SaveFile::Bytes(std::string_view content, std::string_view key) {
    return StringRecord::Write(EncryptUtils::EncryptString(content, key));
}

std::optional<std::string> SaveFile::ReadBytes(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SaveFileError("Cannot open " + file.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw SaveFileError("Cannot read " + file.string());
    return bytes;
}

std::optional<std::string> SaveFile::Read(const fs::path& file, std::string_view key) {
    std::optional<std::string> bytes = ReadBytes(file);
    if (!bytes) return std::nullopt;
    try {
        return EncryptUtils::DecryptString(StringRecord::Read(*bytes), key);
    } catch (const std::exception& error) {
        throw SaveFileError("Cannot read " + file.string() + ": " + error.what());
    }
}

}  // namespace Quarn::Utils::PersistantSave
