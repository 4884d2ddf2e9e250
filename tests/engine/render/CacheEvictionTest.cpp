// The drawing caches' one eviction rule, on a plain map: idle and orphaned entries go, then the
// passing and the least recently drawn while over budget, and never what this frame drew.

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "engine/render/CacheEviction.h"

namespace {

struct Entry {
    std::size_t bytes = 0;
    uint64_t lastUsed = 0;
    bool orphaned = false;
    bool passing = false;
};
using Map = std::unordered_map<std::string, Entry>;

std::string Left(Map entries, uint64_t frame, engine::render::CacheBudget budget) {
    std::size_t bytes = 0;
    for (const auto& [key, e] : entries) bytes += e.bytes;
    engine::render::EvictIdleAndOverBudget(
        entries, frame, budget, bytes,
        [&](Map::iterator it) {
            bytes -= it->second.bytes;
            entries.erase(it);
        },
        [](const Entry& e) { return e.orphaned; }, [](const Entry& e) { return e.passing; });
    std::string left;
    for (const char* key : {"a", "b", "c", "d"}) left += entries.count(key) ? key : "";
    return left;
}

TEST(CacheEviction, IdleOrphanedAndOldestOverBudgetGoButNeverThisFramesEntries) {
    const Map cache = {{"a", {10, 100}}, {"b", {10, 97}}, {"c", {10, 95}}, {"d", {10, 90}}};
    const struct {
        const char* name;
        uint64_t frame;
        engine::render::CacheBudget budget;
        std::string left;
    } cases[] = {
        {"all within budget and recent", 100, {20, 100}, "abcd"},
        {"idle past the limit", 100, {5, 100}, "abc"},
        {"over budget: oldest first", 100, {20, 25}, "ab"},
        {"over budget, but drawn this frame", 100, {20, 0}, "a"},
        {"idle and over budget", 100, {6, 10}, "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Left(cache, c.frame, c.budget), c.left) << c.name;

    Map orphan = cache;
    orphan["a"].orphaned = true;
    EXPECT_EQ(Left(orphan, 100, {20, 100}), "bcd") << "a source that is gone frees its entry even when drawn";

    // A size a panel grew through goes before older entries still at rest, but only for the
    // budget, and not when this frame drew it.
    Map grown = cache;
    grown["b"].passing = true;
    EXPECT_EQ(Left(grown, 100, {20, 25}), "ac") << "over budget: passing first";
    EXPECT_EQ(Left(grown, 100, {20, 100}), "abcd") << "within budget: kept";
    grown["a"].passing = true;
    EXPECT_EQ(Left(grown, 100, {20, 25}), "ac") << "drawn this frame: kept";
}

}  // namespace
