/*
 * Keeps achievement progress in one JSON file with no copy in memory: a change loads the file,
 * parses it into a list sorted by id, edits one entry and writes the whole list back. Report and
 * Increment check their value and pass an edit to Change, which does the loading and writing. A
 * failed load stops the change before anything is written.
 */
#include "services/game_services/AchievementFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/json/Tree.h"
#include "services/common/Files.h"

namespace services {

using engine::json::Json;

namespace {

std::optional<std::vector<AchievementState>> ParseStates(const std::string& text) {
    try {
        const Json tree = engine::json::Parse(text);
        if (!tree.is_object()) return std::nullopt;
        std::vector<AchievementState> out;
        for (const auto& [id, entry] : tree.items()) {
            // One bad entry fails the whole file; if it were skipped, the next Change would write
            // the list back without it.
            if (!entry.is_object()) return std::nullopt;
            AchievementState s;
            s.id = id;
            s.percentComplete = entry.value("percent", 0.0);
            s.currentSteps = entry.value("steps", 0);
            out.push_back(std::move(s));
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<AchievementState>> AchievementFile::Load() const {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return std::vector<AchievementState>{};
    const auto text = ReadWholeFile(path_, 16 * 1024 * 1024);
    if (!text) return std::nullopt;
    auto states = ParseStates(*text);
    if (!states) engine::Debug::LogWarning("[GameServices] " + path_ + " does not read; achievements are not changed");
    return states;
}

template <class F>
bool AchievementFile::Change(const std::string& id, F&& change) const {
    if (id.empty()) return false;
    auto states = Load();
    if (!states) return false;
    auto it = std::find_if(states->begin(), states->end(), [&](const auto& s) { return s.id == id; });
    if (it == states->end()) {
        states->push_back({id, 0, 0});
        // push_back may have moved the elements, so the old iterator is not used again.
        it = std::prev(states->end());
    }
    change(*it);
    Json tree = Json::object();
    for (const auto& s : *states) tree[s.id] = Json::object({{"percent", s.percentComplete}, {"steps", s.currentSteps}});
    return WriteFileAtomic(path_, engine::json::Dump(tree, true));
}

bool AchievementFile::Report(const std::string& id, double percent) const {
    // Tested before the clamp, which would let NaN through. Infinity is refused too, while 140
    // becomes 100.
    if (!std::isfinite(percent)) return false;
    percent = std::clamp(percent, 0.0, 100.0);
    return Change(id, [percent](AchievementState& s) { s.percentComplete = std::max(s.percentComplete, percent); });
}

bool AchievementFile::Increment(const std::string& id, int steps) const {
    if (steps <= 0) return false;
    return Change(id, [steps](AchievementState& s) {
        // Added in 64 bits so the sum cannot overflow: 2147483640 + 10 gives 2147483650, stored as
        // 2147483647.
        const int64_t total = static_cast<int64_t>(s.currentSteps) + steps;
        s.currentSteps = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
    });
}

}  // namespace services
