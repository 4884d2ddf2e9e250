#pragma once
// The player's achievements in the cloud folder, beside the slots: "achievements.json", an
// object of achievement id to {"percent": 0..100, "steps": n}. Read, changed and replaced as a
// whole by each request, on the worker thread. A file that does not read is left alone and
// every request fails until it is fixed, so progress on another machine is never wiped.

#include <optional>
#include <string>
#include <vector>

#include "services/game_services/IGameServices.h"

namespace services {

class AchievementFile {
public:
    explicit AchievementFile(std::string path) : path_(std::move(path)) {}

    static constexpr const char* kFileName = "achievements.json";

    // Progress only grows; a percentage outside 0..100 is clamped. False on a bad id or value,
    // or a file that cannot be read or written.
    bool Report(const std::string& id, double percent) const;
    bool Increment(const std::string& id, int steps) const;
    // Nothing when the file does not read; an empty list when there is none yet.
    std::optional<std::vector<AchievementState>> Load() const;

private:
    template <class F>
    bool Change(const std::string& id, F&& change) const;

    std::string path_;
};

}  // namespace services
