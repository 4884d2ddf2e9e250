#pragma once
// Where the shipped assets (balance documents, maps, settings) are read from:
//   1. the folder named by the environment variable REALMS_ASSETS, when it is set;
//   2. ./assets, when it exists (running from the source tree);
//   3. assets two levels above the executable's folder (running from build/<preset>/...).

#include <filesystem>

std::filesystem::path AssetsFolder();
