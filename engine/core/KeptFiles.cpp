/*
 * Stores byte strings as files, a fixed header followed by the payload, and returns them only when
 * the two agree. Write and Read meet through FileOf, which gives both the same path for the same
 * arguments. Write fills a temporary file, renames it into place and only then clears out files of
 * other digests.
 */
#include "engine/core/KeptFiles.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::kept {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'R', 'K', 'F', '1'};
constexpr const char* kExtension = ".kept";

// Header: magic, byte count, checksum of the bytes; then the bytes.
struct Header {
    char magic[4];
    // Fills the gap before the 8-byte fields, so the header is 24 bytes with no hidden padding.
    uint32_t unused;
    uint64_t size;
    uint64_t checksum;
};

// A fast 64-bit mix, eight bytes at a time: enough to tell a damaged file from a sound one.
uint64_t Checksum(std::string_view bytes) {
    // Seeding with the length makes inputs that differ only in trailing zero bytes start from
    // different states. For 20 bytes, the loop below takes two words and the last one takes the
    // remaining four bytes.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        h = (h ^ word) * 0x100000001B3ull;
        h ^= h >> 29;
    }
    for (; i < bytes.size(); ++i) h = (h ^ static_cast<uint8_t>(bytes[i])) * 0x100000001B3ull;
    return h;
}

}  // namespace

fs::path FileOf(const fs::path& folder, const std::string& name, const std::string& digest) {
    return folder / (name + "." + digest + kExtension);
}

std::optional<std::string> Read(const fs::path& folder, const std::string& name, const std::string& digest) {
    const fs::path file = FileOf(folder, name, digest);
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // Checked before the allocation, so a damaged count cannot ask for a huge buffer: a 124-byte
    // file must state exactly 100.
    if (ec || size != sizeof h + h.size) return std::nullopt;
    std::string bytes(static_cast<size_t>(h.size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    if (Checksum(bytes) != h.checksum) return std::nullopt;
    return bytes;
}

bool Write(const fs::path& folder, const std::string& name, const std::string& digest, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return false;
    const fs::path file = FileOf(folder, name, digest);
    fs::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.size = bytes.size();
        h.checksum = Checksum(bytes);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open or an earlier failed write also shows up here, before the rename can
        // replace a good file.
        if (!out.flush()) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    // The same thing from an older recipe is never read again.
    const std::string prefix = name + ".";
    const size_t tail = std::strlen(kExtension);
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string other = entry.path().filename().string();
        // The first dot after the prefix must be the one that starts the extension. For "map",
        // "map.abc.kept" matches, while "map.big.abc.kept" belongs to "map.big" and stays.
        if (other.size() > prefix.size() + tail && other.compare(0, prefix.size(), prefix) == 0 &&
            other.compare(other.size() - tail, tail, kExtension) == 0 && other.find('.', prefix.size()) == other.size() - tail &&
            entry.path() != file)
            fs::remove(entry.path(), ec);
    }
    return true;
}

}  // namespace engine::kept
