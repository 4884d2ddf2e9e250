#pragma once
// Made sounds kept in the data folder, so a returning player's start does not make them again:
// one file per sound, named by the sound and the digest of the recipe that made it, so a game
// whose sounds changed makes them afresh and never plays an old file. A file that is missing,
// cut short or damaged reads as none; writing goes through a temporary file and a rename, so a
// reader never sees half a file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sound_cache {

// The file of `name` made by the recipe `digest`, inside `folder`.
std::filesystem::path FileOf(const std::filesystem::path& folder, const std::string& name, const std::string& digest);

// The samples stored for `name` and `digest`; none when there is no sound file or it is damaged.
std::optional<std::vector<float>> Read(const std::filesystem::path& folder, const std::string& name,
                                       const std::string& digest);

// Stores the samples, and removes the files of `name` left by other recipes. False when the
// file cannot be written (the game then just makes the sound again next time).
bool Write(const std::filesystem::path& folder, const std::string& name, const std::string& digest,
           const std::vector<float>& samples);

}  // namespace sound_cache
