/*
 * Asks the engine for the folder on each call, caching nothing.
 */
#include "balance/AssetsFolder.h"

#include "engine/core/Application.h"

std::filesystem::path AssetsFolder() { return engine::Application::assetsPath(); }
