#pragma once
// One saved-game slot on disk: "<name>.slot" in the cloud folder, a JSON object holding the
// slot's metadata and its bytes in Base64:
//
//   {"name":"Save","description":"Saved game at ...","playedTimeMs":600000,
//    "lastModifiedMs":1714566896789,"data":"eyJfbGFzdExldmVsIjozfQ=="}
//
// The slot's own name is stored inside, so a copy renamed by a folder sync ("Save (conflicted
// copy).slot", "Save.sync-conflict-....slot") is still known as a copy of its slot.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/crypto/Bytes.h"

namespace services {

struct SlotRecord {
    std::string name;
    std::string description;
    int64_t playedTimeMs = 0;
    int64_t lastModifiedMs = 0;
    engine::crypto::Bytes data;
};

inline constexpr const char* kSlotExtension = ".slot";

// Nothing when the text is not a slot file.
std::optional<SlotRecord> ParseSlotFile(const std::string& text);
std::string WriteSlotFile(const SlotRecord& record);

// A slot name must make a plain file name: not empty, no path separators, not starting with '.'.
bool ValidSlotName(const std::string& name);

}  // namespace services
