#pragma once
// The one rule by which the drawing caches (panels, sprites, texts) let go of textures at the end
// of a frame: first every entry idle for longer than its cache allows, or whose source is gone;
// then, while the cache is still over its byte budget, the least recently drawn entries, those
// the cache calls passing first (a panel at one of the sizes it grows through as it opens, which
// no frame at rest draws again). An entry drawn in this frame is never evicted for the budget, so
// a frame that needs more than the budget still draws everything it asked for.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace engine::render {

struct CacheBudget {
    uint64_t maxIdleFrames;
    std::size_t maxBytes;
};

struct SourceNeverGone {
    template <typename Entry>
    bool operator()(const Entry&) const {
        return false;
    }
};
using NeverPassing = SourceNeverGone;

// `entries` maps keys to entries with a `lastUsed` frame; `bytes` is the cache's running total,
// which `evict(iterator)` lowers as it frees the entry's texture and erases it.
template <typename Map, typename Evict, typename Gone = SourceNeverGone, typename Passing = NeverPassing>
void EvictIdleAndOverBudget(Map& entries, uint64_t frame, const CacheBudget& budget, const std::size_t& bytes, Evict evict,
                            Gone gone = {}, Passing passing = {}) {
    for (auto it = entries.begin(); it != entries.end();) {
        const auto next = std::next(it);
        if (gone(it->second) || frame - it->second.lastUsed > budget.maxIdleFrames) evict(it);
        it = next;
    }
    if (bytes <= budget.maxBytes) return;
    // Erasing one entry of an unordered map leaves the iterators to the others valid.
    std::vector<typename Map::iterator> byAge;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->second.lastUsed != frame) byAge.push_back(it);
    std::sort(byAge.begin(), byAge.end(), [&passing](const auto& a, const auto& b) {
        const bool pa = passing(a->second), pb = passing(b->second);
        if (pa != pb) return pa;
        return a->second.lastUsed < b->second.lastUsed;
    });
    for (const auto& it : byAge) {
        if (bytes <= budget.maxBytes) break;
        evict(it);
    }
}

}  // namespace engine::render
