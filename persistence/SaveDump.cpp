/*
 * Carries out the dump command in one pass. The arguments come first, with the settings filling in
 * a missing key or salt. The opening bytes of the file then choose between two routes, a plain
 * save read through SaveFile or an export unpacked in memory, and both end in one JSON text. That
 * text is printed before the digest is looked at, so a digest failure still leaves the JSON on
 * `out`.
 */
#include "persistence/SaveDump.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "persistence/GameSettings.h"
#include "persistence/SaveDigest.h"
#include "persistence/EncryptUtils.h"
#include "persistence/SaveFile.h"
#include "persistence/SaveTransfer.h"
#include "persistence/StringRecord.h"

namespace {

using Quarn::Utils::PersistantSave::SaveDigest;
using Quarn::Utils::PersistantSave::SaveFile;
using Quarn::Utils::PersistantSave::StringRecord;

constexpr const char* kUsage =
    "usage: realms save dump FILE [--key K] [--salt N]\n"
    "\n"
    "Deciphers a save file (<name>.pso in the PersistantSave folder of the data folder), prints\n"
    "its JSON and then whether its digest file (FILE.hash) matches. FILE may also be a save\n"
    "exported from the game's settings (realms-save-*.realms), which holds both.\n"
    "\n"
    "  --key K    cipher key (default: encryptKey of the game's settings)\n"
    "  --salt N   digest salt (default: hashSalt of the game's settings)\n"
    "\n"
    "Exit status: 0 deciphered and the digest matches; 1 deciphered, but the digest file is\n"
    "missing, unreadable or does not match; 2 bad input.\n";

int Fail(std::ostream& err, const std::string& line) {
    err << "realms save dump: " << line << "\n";
    return 2;
}

// The end check refuses trailing text: for "12x" the parse stops at the x, so there is no value.
// Out-of-range numbers such as 2147483648 fail too, as do a leading "+" and spaces.
std::optional<int32_t> ParseSalt(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int RunSaveDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> file, key;
    std::optional<int32_t> salt;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg == "--key" || arg == "--salt") {
            if (i + 1 >= args.size()) return Fail(err, arg + " needs a value");
            // The next word is consumed whatever it looks like, so "--salt -5" gives -5. When an
            // option is repeated, the last one counts.
            const std::string& value = args[++i];
            if (arg == "--key") {
                key = value;
            } else if (!(salt = ParseSalt(value))) {
                return Fail(err, "--salt takes a 32-bit integer, not \"" + value + "\"");
            }
        } else if (arg.rfind("--", 0) == 0) {
            return Fail(err, "unknown option " + arg + " (see --help)");
        } else if (file) {
            return Fail(err, "one FILE only (see --help)");
        } else {
            file = arg;
        }
    }
    if (!file) return Fail(err, "no FILE given (see --help)");
    // Only an absent option falls back to the settings; a key given as an empty string is used as
    // it is.
    if (!key) key = GameSettings::Current().encryptKey;
    if (!salt) salt = GameSettings::Current().hashSalt;

    std::optional<std::string> json;
    persistence::PackedSave packed;
    bool exported = false;
    try {
        // The raw bytes are needed first to tell the two kinds of file apart. A plain save is then
        // read again by SaveFile::Read.
        const std::optional<std::string> bytes = SaveFile::ReadBytes(*file);
        if (!bytes) return Fail(err, *file + " does not exist");
        exported = bytes->rfind(persistence::kSaveFileMagic, 0) == 0;
        if (!exported) {
            json = SaveFile::Read(*file, *key);
        } else if (std::string why; !persistence::UnpackSave(*bytes, packed, why)) {
            return Fail(err, *file + " is not a save export: " + why);
        } else {
            json = Quarn::Utils::Encrition::EncryptUtils::DecryptString(StringRecord::Read(packed.data), *key);
        }
    } catch (const std::exception& error) {
        return Fail(err, error.what());
    }
    // Reached only when a plain save disappears between the two reads.
    if (!json) return Fail(err, *file + " does not exist");
    out << *json << "\n";

    // For an export this is just a label for the messages, as its digest is already in memory.
    const std::string hashFile = exported ? *file + ": " + packed.dataName + ".hash" : *file + ".hash";
    try {
        const std::optional<std::string> hash =
            exported ? std::optional<std::string>(Quarn::Utils::Encrition::EncryptUtils::DecryptString(StringRecord::Read(packed.hash), *key))
                     : SaveFile::Read(hashFile, *key);
        if (!hash) {
            out << "digest: no digest file " << hashFile << "\n";
            return 1;
        }
        // The file holds digest XOR salt, so a second XOR with the same salt gives the digest
        // back: digest 3 with salt 5 is stored as 6, and 6 XOR 5 is 3.
        if ((SaveDigest::ParseFileText(*hash) ^ *salt) != SaveDigest::Of(*json)) {
            out << "digest: does not match " << hashFile << " (edited, or another salt)\n";
            return 1;
        }
    } catch (const std::exception& error) {
        // The JSON is already out, so an error here ends in status 1, not 2.
        out << "digest: unreadable " << hashFile << ": " << error.what() << "\n";
        return 1;
    }
    out << "digest: matches\n";
    return 0;
}
