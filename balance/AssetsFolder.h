#pragma once
// Where the shipped assets (balance documents, maps, settings) are read from: the
// application's assets folder (engine::Application::assetsPath()).

#include <filesystem>

std::filesystem::path AssetsFolder();
