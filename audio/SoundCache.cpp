/*
 * Stores each sound as a header followed by raw floats, and hands the samples back once the magic,
 * the file's size and the checksum all agree. Read and Write find the file through FileOf, so both
 * need the same name and digest to meet at one path. Write fills a temporary file, renames it into
 * place and then clears the files of other recipes, so a failed write leaves the earlier ones
 * alone.
 */
#include "audio/SoundCache.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace sound_cache {

namespace fs = std::filesystem;

namespace {

// Read turns down a file with any other first four bytes, so a change of the layout below needs a
// new value here.
constexpr char kMagic[4] = {'R', 'S', 'N', '1'};
constexpr const char* kExtension = ".pcm";

// Header: magic, sample count, checksum of the sample bytes; then the samples as 32-bit floats.
struct Header {
    char magic[4];
    uint32_t count;
    uint64_t checksum;
};

// A fast 64-bit mix over the samples' bits: enough to tell a damaged file from a sound one.
uint64_t Checksum(const std::vector<float>& samples) {
    // Mixing in the length gives sounds of different lengths different starting values.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ samples.size();
    for (float f : samples) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 0x100000001B3ull;
        // Multiplying carries changes only towards the high bits; the shift brings them back down
        // to the low ones.
        h ^= h >> 29;
    }
    return h;
}

}  // namespace

fs::path FileOf(const fs::path& folder, const std::string& name, const std::string& digest) {
    // "Click" with digest "ab12" gives "Click.ab12.pcm"; the clean-up in Write relies on this
    // pattern.
    return folder / (name + "." + digest + kExtension);
}

std::optional<std::vector<float>> Read(const fs::path& folder, const std::string& name, const std::string& digest) {
    std::ifstream in(FileOf(folder, name, digest), std::ios::binary);
    if (!in) return std::nullopt;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(FileOf(folder, name, digest), ec);
    // Checked before the allocation, so a damaged count cannot ask for more memory than the file's
    // own size: 1000 samples need exactly 16 + 4000 = 4016 bytes.
    if (ec || size != sizeof h + static_cast<uintmax_t>(h.count) * sizeof(float)) return std::nullopt;
    std::vector<float> samples(h.count);
    if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float))))
        return std::nullopt;
    if (Checksum(samples) != h.checksum) return std::nullopt;
    return samples;
}

bool Write(const fs::path& folder, const std::string& name, const std::string& digest, const std::vector<float>& samples) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return false;
    const fs::path file = FileOf(folder, name, digest);
    fs::path temp = file;
    temp += ".tmp";
    {
        // The enclosing block closes the stream before the rename, which some systems refuse on an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.count = static_cast<uint32_t>(samples.size());
        h.checksum = Checksum(samples);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
        // An open or write that failed earlier leaves the stream failed, so this one test covers
        // them too.
        if (!out.flush()) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    // The same sound from an older recipe is never read again.
    const std::string prefix = name + ".";
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string other = entry.path().filename().string();
        // The dot in the prefix keeps "YearEnd." from matching "YearEndBattle" files, and the next
        // dot must be the extension's: "Click.old.pcm" goes, "Click.a.b.pcm" stays.
        if (other.size() > prefix.size() && other.compare(0, prefix.size(), prefix) == 0 &&
            entry.path().extension() == kExtension && entry.path() != file &&
            other.find('.', prefix.size()) == other.size() - std::strlen(kExtension))
            fs::remove(entry.path(), ec);
    }
    return true;
}

}  // namespace sound_cache
