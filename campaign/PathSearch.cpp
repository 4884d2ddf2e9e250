#include "campaign/PathSearch.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "campaign/Region.h"

std::optional<PathSearch::Path> PathSearch::Search(const std::vector<engine::Ref<Region>>& /*graph*/, Region* start,
                                                   Region* target) {
    if (!start || !target) return std::nullopt;

    // Breadth-first labelling: a region's mark is the serial number (from 1) of the region
    // through which it was first reached; start has 0. The whole reachable map is labelled.
    std::unordered_map<const Region*, int32_t> mark;
    std::deque<Region*> queue{start};
    mark.emplace(start, 0);
    int32_t taken = 0;
    while (!queue.empty()) {
        Region* head = queue.front();
        queue.pop_front();
        ++taken;
        for (const auto& n : head->neigborRegions) {
            Region* next = n.get();
            if (next && mark.emplace(next, taken).second) queue.push_back(next);
        }
    }

    Path path;
    const auto found = mark.find(target);
    if (found == mark.end()) return path;  // not reachable
    int32_t m = found->second;
    if (m < 1) return path;  // target is start

    // Walk back, each time to the first listed neighbour with a smaller mark.
    Region* current = target;
    while (true) {
        if (current == start) break;
        path.emplace_back(current);
        Region* back = nullptr;
        for (const auto& n : current->neigborRegions) {
            const auto it = mark.find(n.get());
            if (it != mark.end() && it->second < m) {
                m = it->second;
                back = n.get();
                break;
            }
        }
        if (!back) return Path{};  // a one-way link: no way back to start
        current = back;
        if (m < 1) break;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

PathSearch::Path PathSearch::FindNeigborsEnemyRegion(const std::vector<engine::Ref<Region>>& myRegions) {
    Path result;
    std::unordered_set<const Region*> listed;
    for (const auto& mine : myRegions) {
        const Region* r = mine.get();
        if (!r) continue;
        for (const auto& n : r->neigborRegions) {
            Region* other = n.get();
            if (other && other->ownerId() != r->ownerId() && listed.insert(other).second) result.emplace_back(other);
        }
    }
    return result;
}
