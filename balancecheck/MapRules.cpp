/*
 * Collects the faults of one parsed map instead of stopping at the first. One pass indexes the
 * regions by id, a second checks the links, outline, stand points and population of each region
 * while filling a graph, and a walk over that graph then finds the regions cut off from the first.
 * Values are read through ListAt and IntAt, so a member of the wrong type reads as empty or absent
 * here and does not abort the check.
 */
#include "balancecheck/MapRules.h"

#include <algorithm>
#include <map>
#include <set>

#include "balancecheck/TypeCheck.h"
#include "mapgen/Geometry.h"
#include "mapgen/MapGraph.h"

namespace balancecheck {

using json = nlohmann::ordered_json;

namespace {

// The points of a list of [x, y] pairs; false when one is not a pair of numbers.
bool Points(const json& list, std::vector<MapPoint>& points) {
    // A missing list arrives here empty and passes with no points; the callers' count checks then
    // report it. On false, points still holds the pairs read before the bad one, so callers test
    // the result first.
    for (const json& p : list) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
        points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return true;
}

}  // namespace

void CheckMapRules(const json& map, Faults& out) {
    const json& regions = ListAt(map, "regions");
    if (regions.empty()) out.Add("regions", "the map has no region");
    // Ids may have gaps, while the graph works on positions in the list. For a repeated id emplace
    // keeps the first region, so links to that id lead there.
    std::map<int64_t, size_t> byId;
    for (size_t i = 0; i < regions.size(); ++i) {
        const auto id = IntAt(regions[i], "id");
        if (!id) continue;
        if (!byId.emplace(*id, i).second) out.Add(Index("", "regions", i) + ".id", "region id " + std::to_string(*id) + " is used twice");
    }
    mapgen::MapGraph graph(regions.size());
    for (size_t i = 0; i < regions.size(); ++i) {
        const json& r = regions[i];
        const std::string at = Index("", "regions", i);
        const auto id = IntAt(r, "id");
        const json& links = ListAt(r, "neighbours");
        for (size_t k = 0; k < links.size(); ++k) {
            if (!links[k].is_number_integer()) continue;
            const int64_t n = links[k].get<int64_t>();
            const std::string path = Index(at, "neighbours", k);
            const auto it = byId.find(n);
            if (it == byId.end()) {
                out.Add(path, "region " + std::to_string(n) + " is not on the map");
                continue;
            }
            if (id && n == *id) {
                out.Add(path, "the region lists itself");
                continue;
            }
            const json& back = ListAt(regions[it->second], "neighbours");
            // A region without an id of its own cannot be looked for in the other's list, so this
            // test is skipped for it.
            if (id && std::none_of(back.begin(), back.end(), [&](const json& b) { return b.is_number_integer() && b.get<int64_t>() == *id; }))
                out.Add(path, "region " + std::to_string(n) + " does not list region " + std::to_string(*id) + " back");
            // A one-sided link has its fault above and still joins the graph, by position and not
            // by id.
            graph.Link(i, it->second);
        }

        std::vector<MapPoint> outline, stands;
        const bool outlineOk = Points(ListAt(r, "polygon"), outline);
        if (!outlineOk) out.Add(Member(at, "polygon"), "a point is not a pair of numbers");
        else if (outline.size() < 3) out.Add(Member(at, "polygon"), "an outline needs at least 3 points");
        else if (mapgen::SelfIntersects(outline)) out.Add(Member(at, "polygon"), "the outline crosses itself");
        if (!Points(ListAt(r, "armyPoints"), stands)) {
            out.Add(Member(at, "armyPoints"), "a point is not a pair of numbers");
        } else if (stands.size() != 3) {
            // Stand points are tested against the outline just when it has at least 3 readable
            // points; a broken polygon gets its own fault instead of one more per stand point.
            out.Add(Member(at, "armyPoints"), "a region needs 3 stand points, found " + std::to_string(stands.size()));
        } else if (outlineOk && outline.size() >= 3) {
            for (size_t k = 0; k < stands.size(); ++k)
                if (!mapgen::Contains(outline, stands[k]))
                    out.Add(Index(at, "armyPoints", k), "the stand point lies outside the region");
        }
        if (const auto people = IntAt(r, "population"); people && *people < 0)
            out.Add(Member(at, "population"), "negative population");
    }
    // Each region no march from the first region can reach, by id and name.
    std::vector<bool> reached(regions.size(), false);
    std::vector<size_t> todo;
    if (!regions.empty()) {
        reached[0] = true;
        todo.push_back(0);
    }
    while (!todo.empty()) {
        const size_t at = todo.back();
        todo.pop_back();
        for (size_t n : graph.Neighbours(at))
            if (!reached[n]) {
                // Marking on push, not on pop, puts a region on the stack once at most, so the
                // walk ends on maps with cycles.
                reached[n] = true;
                todo.push_back(n);
            }
    }
    const auto named = [&](size_t i) {
        const auto id = IntAt(regions[i], "id");
        const auto name = regions[i].find("name");
        return "region " + (id ? std::to_string(*id) : std::string("?")) +
               (name != regions[i].end() && name->is_string() ? " \"" + name->get<std::string>() + "\"" : std::string());
    };
    for (size_t i = 0; i < regions.size(); ++i)
        if (!reached[i]) out.Add(Index("", "regions", i), named(i) + " cannot be reached from " + named(0));
}

}  // namespace balancecheck
