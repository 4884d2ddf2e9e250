#pragma once
// The game's own settings, read at start: the save cipher key and digest salt, the debug
// console's pin, and the service addresses and identifiers. Nothing of these is written in
// code. They come from <assets>/settings.json, and a settings.json in the persistent data
// folder overrides them member by member (a tester can point the services elsewhere, or a
// support build use another key, without touching the shipped files).
//
// A file:// URL with a relative path is taken relative to the folder of the settings file that
// names it, so the shipped file can point at assets shipped beside it.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/json/Fields.h"

struct GameSettings {
    std::string encryptKey;          // save file cipher key: 16, 24 or 32 bytes of UTF-8
    int32_t hashSalt = 0;            // salt of the save digests
    std::string debugPin;            // opens the debug console
    std::string remoteConfigUrl;     // http(s):// or file:// of the remote configuration
    std::string analyticsUploadUrl;  // empty: analytics stay in the local file
    std::string cloudFolder;         // empty: the default cloud folder inside the data folder
    std::string adsGameId;
    // PEM text of the store's public key that checks receipts; empty: the sandbox store's key
    // file in the data folder. A key that signs never belongs here.
    std::string receiptPublicKey;

    // Why the save files cannot be used with these settings, or empty: the data folder's
    // settings.json cannot be read, its key or salt is of the wrong type, or the key has a length
    // the cipher does not take. The game must not start then (it would refuse the player's saves
    // as damaged); one line names the fault. Not a member of the file.
    std::string unusable;

    // The shipped settings, overridden by the data folder's member by member. A member of the
    // wrong type is named in one error and keeps the shipped value; a missing or malformed
    // shipped file is logged; the faults above also fill `unusable`. The key itself is never
    // logged.
    static GameSettings Load(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder);

    // Loaded on first use from AssetsFolder() and the application's persistent data folder.
    static const GameSettings& Current();
    // For tests and for commands that change the data folder: the next Current() reads again.
    static void Reload();

    // Where the shipped assets are read from: engine::Application::assetsPath(), found from the
    // program's own location ($REALMS_ASSETS overrides).
    static std::filesystem::path AssetsFolder();
};
REALMS_KEYED_FIELDS(GameSettings, (encryptKey, "encryptKey"), (hashSalt, "hashSalt"), (debugPin, "debugPin"),
                    (remoteConfigUrl, "remoteConfigUrl"), (analyticsUploadUrl, "analyticsUploadUrl"),
                    (cloudFolder, "cloudFolder"), (adsGameId, "adsGameId"), (receiptPublicKey, "receiptPublicKey"));
