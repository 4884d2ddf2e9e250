#pragma once
// The links of a map as an undirected graph over region positions 0..n-1.

#include <cstddef>
#include <set>
#include <vector>

namespace mapgen {

class MapGraph {
public:
    explicit MapGraph(size_t n) : links_(n) {}
    void Link(size_t a, size_t b) {
        if (a == b) return;
        links_[a].insert(b);
        links_[b].insert(a);
    }
    void Unlink(size_t a, size_t b) {
        links_[a].erase(b);
        links_[b].erase(a);
    }
    const std::set<size_t>& Neighbours(size_t i) const { return links_[i]; }
    // Every position reachable from position 0 (true for an empty graph).
    bool Connected() const {
        if (links_.empty()) return true;
        std::vector<bool> seen(links_.size(), false);
        std::vector<size_t> todo = {0};
        seen[0] = true;
        size_t count = 1;
        while (!todo.empty()) {
            const size_t at = todo.back();
            todo.pop_back();
            for (size_t n : links_[at])
                if (!seen[n]) {
                    seen[n] = true;
                    ++count;
                    todo.push_back(n);
                }
        }
        return count == links_.size();
    }

private:
    std::vector<std::set<size_t>> links_;
};

}  // namespace mapgen
