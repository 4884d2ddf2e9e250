#include "persistence/GameSettings.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/files/RegularFile.h"
#include "engine/json/Serializer.h"

namespace fs = std::filesystem;

namespace {

// The settings are a few hundred bytes; anything far bigger is not a settings file.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

constexpr std::string_view kFileScheme = "file://";

// A relative file:// URL points beside the settings file that names it.
void ResolveFileUrl(std::string& url, const fs::path& folder) {
    if (url.rfind(kFileScheme, 0) != 0 || url.size() == kFileScheme.size() || url[kFileScheme.size()] == '/') return;
    std::error_code ec;
    const fs::path target = fs::absolute(folder / url.substr(kFileScheme.size()), ec).lexically_normal();
    url = std::string(kFileScheme) + target.string();
}

// The members the save files cannot be read without: a wrong one would have the saves refused
// as damaged.
bool GuardsTheSaves(std::string_view key) { return key == "encryptKey" || key == "hashSalt"; }

// Overwrites `settings` with the members of `file`, one by one: a member of the wrong type is
// named and keeps the value it had. A fault that would make the saves unreadable (a file that
// must be read and cannot be, or a bad key or salt) is put in `settings.unusable`.
void Apply(GameSettings& settings, const fs::path& file, bool mustRead) {
    auto refuse = [&](const std::string& why) {
        engine::Debug::LogError("[Settings] " + file.string() + " " + why);
        if (mustRead && settings.unusable.empty()) settings.unusable = file.string() + " " + why;
    };
    engine::files::FileRead bytesRead = engine::files::ReadRegularFile(file.string(), kMaxSettingsBytes);
    if (bytesRead.outcome != engine::files::FileRead::Outcome::Read)
        return refuse(bytesRead.error.empty() ? std::string("cannot be read") : bytesRead.error);
    const std::optional<std::string> text = std::move(bytesRead.bytes);
    engine::json::Json tree;
    try {
        tree = engine::json::Parse(*text);
    } catch (const std::exception& error) {
        return refuse(std::string("does not read: ") + error.what());
    }
    if (!tree.is_object()) return refuse("is not a JSON object");
    engine::json::ForEachField<GameSettings>([&](const char* key, auto member) {
        try {
            settings.*member = engine::json::GetOr(tree, key, settings.*member);
        } catch (const std::exception& error) {
            const std::string why = std::string("member ") + key + " is ignored: " + error.what();
            engine::Debug::LogError("[Settings] " + file.string() + ": " + why);
            if (GuardsTheSaves(key) && settings.unusable.empty()) settings.unusable = file.string() + ": " + why;
        }
    });
    for (auto [name, url] : {std::pair{"remoteConfigUrl", &settings.remoteConfigUrl},
                             std::pair{"analyticsUploadUrl", &settings.analyticsUploadUrl}}) {
        if (engine::json::Find(tree, name) != nullptr) ResolveFileUrl(*url, file.parent_path());
    }
}

std::unique_ptr<GameSettings>& Cached() {
    static std::unique_ptr<GameSettings> settings;
    return settings;
}
// Read again on first use after a reset: the data folder's settings.json may differ.
const engine::StaticReset resetCached("GameSettings", [] { Cached().reset(); });

}  // namespace

GameSettings GameSettings::Load(const fs::path& assetsFolder, const fs::path& dataFolder) {
    GameSettings settings;
    const fs::path shipped = assetsFolder / "settings.json";
    std::error_code ec;
    // No assets folder is not the current folder: its error was told where it was looked for.
    if (assetsFolder.empty()) {
    } else if (fs::exists(shipped, ec)) {
        Apply(settings, shipped, false);
    } else {
        engine::Debug::LogError("[Settings] " + shipped.string() + " is missing");
    }
    if (!dataFolder.empty()) {
        const fs::path local = dataFolder / "settings.json";
        // The player's own file may hold the key their saves were written with: one that cannot
        // be read stops the start rather than have those saves refused.
        if (fs::exists(fs::symlink_status(local, ec))) Apply(settings, local, true);
    }
    const std::size_t keyBytes = settings.encryptKey.size();
    if (keyBytes != 16 && keyBytes != 24 && keyBytes != 32) {
        const std::string why = "encryptKey must be 16, 24 or 32 bytes long, not " + std::to_string(keyBytes);
        engine::Debug::LogError("[Settings] " + why);
        if (settings.unusable.empty()) settings.unusable = why;
    }
    return settings;
}

const GameSettings& GameSettings::Current() {
    auto& cached = Cached();
    // The returned reference lasts only until Reload() or a static reset destroys the object, so
    // callers should not hold it across either.
    if (!cached) cached = std::make_unique<GameSettings>(Load(AssetsFolder(), engine::Application::persistentDataPath()));
    return *cached;
}

void GameSettings::Reload() { Cached().reset(); }

fs::path GameSettings::AssetsFolder() { return engine::Application::assetsPath(); }
