#include "persistence/GameSettings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Serializer.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr std::string_view kFileScheme = "file://";

// A relative file:// URL points beside the settings file that names it.
void ResolveFileUrl(std::string& url, const fs::path& folder) {
    if (url.rfind(kFileScheme, 0) != 0 || url.size() == kFileScheme.size() || url[kFileScheme.size()] == '/') return;
    std::error_code ec;
    const fs::path target = fs::absolute(folder / url.substr(kFileScheme.size()), ec).lexically_normal();
    url = std::string(kFileScheme) + target.string();
}

// Overwrites `settings` with the members of `file`. A file that cannot be read or parsed
// changes nothing and is logged.
void Apply(GameSettings& settings, const fs::path& file) {
    const std::optional<std::string> text = ReadText(file);
    if (!text) {
        engine::Debug::LogError("[Settings] " + file.string() + " cannot be read");
        return;
    }
    GameSettings read = settings;
    try {
        const engine::json::Json tree = engine::json::Parse(*text);
        engine::json::FromTree(tree, read);
        for (auto [name, url] : {std::pair{"remoteConfigUrl", &read.remoteConfigUrl},
                                 std::pair{"analyticsUploadUrl", &read.analyticsUploadUrl}}) {
            if (engine::json::Find(tree, name) != nullptr) ResolveFileUrl(*url, file.parent_path());
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError("[Settings] " + file.string() + " is ignored: " + error.what());
        return;
    }
    settings = std::move(read);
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
        Apply(settings, shipped);
    } else {
        engine::Debug::LogError("[Settings] " + shipped.string() + " is missing");
    }
    if (!dataFolder.empty()) {
        const fs::path local = dataFolder / "settings.json";
        if (fs::exists(local, ec)) Apply(settings, local);
    }
    const std::size_t keyBytes = settings.encryptKey.size();
    if (keyBytes != 16 && keyBytes != 24 && keyBytes != 32) {
        engine::Debug::LogError("[Settings] encryptKey must be 16, 24 or 32 bytes long, not " + std::to_string(keyBytes));
    }
    return settings;
}

const GameSettings& GameSettings::Current() {
    auto& cached = Cached();
    if (!cached) cached = std::make_unique<GameSettings>(Load(AssetsFolder(), engine::Application::persistentDataPath()));
    return *cached;
}

void GameSettings::Reload() { Cached().reset(); }

fs::path GameSettings::AssetsFolder() { return engine::Application::assetsPath(); }
