/*
 * Holds the process-wide command list, registers its clearing as a static reset, and converts it
 * to and from JSON through its keyed fields.
 */
#include "campaign/Journal.h"

#include "engine/core/StaticReset.h"
#include "engine/json/Serializer.h"

namespace {
Journal current;
const engine::StaticReset resetStatics("Journal", [] { current.Clear(); });
}  // namespace

Journal& Journal::Current() { return current; }

// Returns copies, so later records do not change the result.
std::vector<JournalEntry> Journal::OfYear(int32_t year) const {
    std::vector<JournalEntry> out;
    for (const JournalEntry& e : entries)
        if (e.year == year) out.push_back(e);
    return out;
}

std::string Journal::ToJson() const { return engine::json::ToJson(*this); }

Journal Journal::FromJson(const std::string& text) { return engine::json::FromJson<Journal>(text); }
