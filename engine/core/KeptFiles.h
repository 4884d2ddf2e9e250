#pragma once
// Things the game makes once and keeps in a folder (the data folder), so a later start reads
// them instead of making them again: one file per thing, named by the thing and the digest of
// what made it, so a game whose recipe changed makes it afresh and never reads an old file.
// A file that is missing, cut short or damaged reads as none; writing goes through a temporary
// file and a rename, so a reader never sees half a file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::kept {

// The file of `name` made by the recipe `digest`, inside `folder`.
std::filesystem::path FileOf(const std::filesystem::path& folder, const std::string& name, const std::string& digest);

// The bytes kept for `name` and `digest`; none when there is no such file or it is damaged.
std::optional<std::string> Read(const std::filesystem::path& folder, const std::string& name, const std::string& digest);

// Keeps the bytes, and removes the files of `name` left by other recipes. False when the file
// cannot be written (the thing is then just made again next time).
bool Write(const std::filesystem::path& folder, const std::string& name, const std::string& digest,
           std::string_view bytes);

}  // namespace engine::kept
