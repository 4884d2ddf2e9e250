/*
 * Works out the folders the services store their data in, asking the engine for the data folder on
 * each call.
 */
#include "services/common/ServiceSettings.h"

#include <filesystem>

#include "engine/core/Application.h"

namespace services {

std::string DataFolder() { return engine::Application::persistentDataPath(); }

std::string CloudFolderOf(const ServiceSettings& settings) {
    if (!settings.cloudFolder.empty()) return settings.cloudFolder;
    return (std::filesystem::path(DataFolder()) / "cloud").string();
}

}  // namespace services
