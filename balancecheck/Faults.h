#pragma once
// The fault lines of one check: "<file>: <json path>: <what is wrong>".

#include <string>
#include <vector>

namespace balancecheck {

class Faults {
public:
    // The file the following faults are about.
    void File(std::string name) { file_ = std::move(name); }
    void Add(const std::string& path, const std::string& message) {
        lines_.push_back(file_ + ": " + (path.empty() ? "" : path + ": ") + message);
    }
    void Merge(const Faults& other) { lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end()); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::string file_;
    std::vector<std::string> lines_;
};

}  // namespace balancecheck
