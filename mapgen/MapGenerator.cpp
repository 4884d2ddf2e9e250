/*
 * Builds a campaign map from a plan and checks the geometry of maps. Generate tries seeds in turn
 * until TryGenerate accepts one. An attempt spreads sites, turns them into cells with shared
 * corners, makes some cells sea, numbers the land cells as regions and links those with a long
 * enough border; rivers and a ridge then cut links, and realms grow over what is left. Region id
 * minus one is the index in `land`, in map.regions and in the graph alike. An attempt's steps draw
 * from one RandomSource in order, so an added or moved draw changes everything after it.
 */
#include "mapgen/MapGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/Random.h"
#include "mapgen/Geometry.h"
#include "mapgen/MapGraph.h"
#include "mapgen/RegionNames.h"

namespace mapgen {

namespace {

// Rounds of moving each site to the centre of its cell, which evens out the cell sizes.
constexpr int32_t kLloydSteps = 6;
// Seeds tried before Generate gives up.
constexpr int32_t kAttempts = 64;
constexpr double kSnap = 0.35;          // corners of neighbouring cells closer than this are one corner
constexpr double kMinBorder = 24;       // a shorter shared border is a corner touch, not a link

// Values a hair off zero become exactly 0, which the river code relies on when it compares corners
// with the frame's edges.
double Round1(double v) { return std::round(v * 10) / 10; }

struct Cell {
    Vec site;
    Polygon outline;
    std::vector<size_t> corners;  // indexes into the shared corner list
    // A sea cell gets no region, and its borders carry neither links nor rivers.
    bool sea = false;
};

// Voronoi cells of the sites inside the frame, by clipping the frame with every bisector.
std::vector<Polygon> Cells(const std::vector<Vec>& sites, double w, double h) {
    std::vector<Polygon> cells;
    cells.reserve(sites.size());
    for (size_t i = 0; i < sites.size(); ++i) {
        Polygon poly = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        // Each other site cuts away the half nearer to it. For sites at x = 100 and 300 the line
        // passes through x = 200 with its normal toward 300, so the first cell keeps x <= 200.
        for (size_t j = 0; j < sites.size() && !poly.empty(); ++j) {
            if (i == j) continue;
            const Vec a = sites[i], b = sites[j];
            poly = ClipHalfPlane(poly, {(a.x + b.x) / 2, (a.y + b.y) / 2}, {b.x - a.x, b.y - a.y});
        }
        cells.push_back(std::move(poly));
    }
    return cells;
}

// Where the coast runs: the sea lies beyond x = CoastX(y) on the plan's side.
struct Coast {
    bool east = true;
    double depth = 0, amplitude = 0, phase = 0, wave = 0;
    double Seaward(Vec p, double w) const {  // > 0 further out to sea
        // With w = 1000 and line = 150, an eastern point at x = 900 scores 900 - 850 = 50, and a
        // western one at x = 100 scores 50 too.
        const double line = depth + amplitude * std::sin(p.y * wave + phase);
        return east ? p.x - (w - line) : line - p.x;
    }
};

// The first of the sorted ids that fits three tokens with the given gaps around the point.
bool TokensFit(const std::vector<MapPoint>& outline, const std::vector<MapPoint>& points) {
    for (const MapPoint& p : points) {
        // The point is the middle of the token. In a convex outline, four corners inside mean that
        // the whole box is inside.
        const float hw = kTokenWidth / 2, hh = kTokenHeight / 2;
        for (MapPoint c : {MapPoint{p[0] - hw, p[1] - hh}, MapPoint{p[0] + hw, p[1] - hh}, MapPoint{p[0] + hw, p[1] + hh},
                           MapPoint{p[0] - hw, p[1] + hh}})
            if (!Contains(outline, c)) return false;
    }
    return true;
}

// Three stand points: a row under the name if the region is wide enough, else a triangle,
// tried with falling spacing around points ever further from the region's centre.
std::vector<MapPoint> StandPoints(const std::vector<MapPoint>& outline) {
    const Vec c = Centroid(ToPolygon(outline));
    std::vector<Vec> centres;
    // One centre 18 below the centroid, then rings of eight at radius 10 to 60, nearest first.
    for (int r = 0; r <= 6; ++r)
        for (int k = 0; k < (r == 0 ? 1 : 8); ++k) {
            const double a = k * 3.14159265358979 / 4;
            centres.push_back({c.x + r * 10.0 * std::cos(a), c.y + 18 + r * 10.0 * std::sin(a)});
        }
    // The gap is the outer loop, so a wide spacing is tried at all centres before a narrower one.
    // Around (200, 100) a gap of 76 gives a row at x = 124, 200 and 276, or a triangle with two
    // tokens at y = 65.8 and one at y = 134.2.
    for (const double gap : {76.0, 68.0, 56.0, 44.0, 36.0}) {
        for (const Vec& m : centres) {
            // Rounding comes before the fit test, so the points tested are exactly those returned.
            const auto f = [](double v) { return static_cast<float>(Round1(v)); };
            const std::vector<MapPoint> row = {{f(m.x - gap), f(m.y)}, {f(m.x), f(m.y)}, {f(m.x + gap), f(m.y)}};
            if (TokensFit(outline, row)) return row;
            const std::vector<MapPoint> triangle = {
                {f(m.x - gap / 2), f(m.y - gap * 0.45)}, {f(m.x + gap / 2), f(m.y - gap * 0.45)}, {f(m.x), f(m.y + gap * 0.45)}};
            if (TokensFit(outline, triangle)) return triangle;
        }
    }
    // An empty list makes TryGenerate reject the attempt.
    return {};
}

// ok starts out false, so `return {}` anywhere in TryGenerate means a rejected attempt.
struct Attempt {
    MapTemplate map;
    bool ok = false;
};

Attempt TryGenerate(const MapPlan& plan, uint64_t seed) {
    engine::RandomSource rand(seed);
    const double w = plan.width, h = plan.height;
    // Sea cells come on top of the planned regions: 20 regions with a coast give 5 sea cells and
    // 25 cells in all.
    const int32_t seaCells = plan.coast ? std::max(2, plan.regions / 4) : 0;
    const int32_t total = plan.regions + seaCells;

    std::vector<Vec> sites;
    // The margin of 4% keeps sites off the frame. Braces evaluate left to right, so x is drawn
    // before y and a seed repeats its map.
    for (int32_t i = 0; i < total; ++i) sites.push_back({rand.Range(0.04f, 0.96f) * w, rand.Range(0.04f, 0.96f) * h});
    std::vector<Polygon> outlines;
    for (int32_t step = 0; step <= kLloydSteps; ++step) {
        outlines = Cells(sites, w, h);
        // The last pass only rebuilds the cells, so that the outlines belong to the final sites.
        if (step == kLloydSteps) break;
        for (size_t i = 0; i < sites.size(); ++i)
            if (outlines[i].size() >= 3) sites[i] = Centroid(outlines[i]);
    }
    if (plan.heartland > 0) {
        // Draw the relaxed sites toward the centre, the nearer the more, so the middle fills
        // with small cells and the borderlands keep a few wide ones.
        const double k = 1.0 + std::min(1.0f, plan.heartland);
        const auto pull = [k](double v, double size) {
            // Position is measured from the centre as -1 to 1 and raised to k: with size 1000 and
            // k = 2, 750 gives u = 0.5, then 0.25, then 625. The power is taken of the absolute
            // value and the sign put back, since a negative base with a fractional exponent gives
            // NaN.
            const double u = v / size * 2 - 1;
            return Round1((std::copysign(std::pow(std::abs(u), k), u) + 1) / 2 * size);
        };
        for (Vec& site : sites) site = {pull(site.x, w), pull(site.y, h)};
        outlines = Cells(sites, w, h);
    }

    // One list of corners shared by all cells, rounded to a tenth.
    std::vector<Vec> corners;
    std::vector<Cell> cells(static_cast<size_t>(total));
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i].site = sites[i];
        for (const Vec& p : outlines[i]) {
            // Reuses the first known corner within kSnap. Neighbouring cells must end up with the
            // same ids, because borders are matched by id and not by position.
            size_t id = corners.size();
            for (size_t k = 0; k < corners.size(); ++k)
                if (std::hypot(corners[k].x - p.x, corners[k].y - p.y) < kSnap) {
                    id = k;
                    break;
                }
            if (id == corners.size()) corners.push_back({Round1(p.x), Round1(p.y)});
            // Snapping can merge two corners of one cell; skipping a repeat of the last or first
            // id avoids edges without length.
            if (cells[i].corners.empty() || (cells[i].corners.back() != id && cells[i].corners.front() != id))
                cells[i].corners.push_back(id);
        }
        if (cells[i].corners.size() < 3) return {};
    }

    // The coast: the cells furthest out beyond a wavy line become sea.
    if (plan.coast) {
        Coast coast;
        coast.east = rand.Range(0, 2) == 0;
        coast.depth = w * rand.Range(0.12f, 0.2f);
        coast.amplitude = w * rand.Range(0.03f, 0.07f);
        coast.phase = rand.Range(0.0f, 6.28f);
        // One to two full waves over the height of the map.
        coast.wave = 6.28 / h * rand.Range(1.0f, 2.0f);
        std::vector<size_t> order(cells.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return coast.Seaward(cells[a].site, w) > coast.Seaward(cells[b].site, w);
        });
        // The line ranks the cells rather than cutting them: exactly seaCells become sea however
        // it falls, which leaves plan.regions land cells.
        for (int32_t k = 0; k < seaCells; ++k) cells[order[static_cast<size_t>(k)]].sea = true;
    }

    // Borders shared by two land cells, by corner pair.
    std::map<std::pair<size_t, size_t>, std::vector<size_t>> borders;
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& cs = cells[i].corners;
        for (size_t k = 0; k < cs.size(); ++k) {
            const size_t a = cs[k], b = cs[(k + 1) % cs.size()];
            // The ordered pair gives both neighbours the same key whichever way round they list
            // the edge. Frame and sea edges are stored too, so readers check for two land owners;
            // the rivers need the sea edges to find their end.
            borders[{std::min(a, b), std::max(a, b)}].push_back(i);
        }
    }

    // Land cells in reading order: bands from the top, left to right within a band.
    std::vector<size_t> land;
    for (size_t i = 0; i < cells.size(); ++i)
        if (!cells[i].sea) land.push_back(i);
    // 24 regions on a 1000 x 1500 map give sqrt(36) = 6 bands, each 250 high.
    const double band = h / std::max(2.0, std::round(std::sqrt(static_cast<double>(plan.regions) * h / w)));
    std::stable_sort(land.begin(), land.end(), [&](size_t a, size_t b) {
        const auto ba = static_cast<int64_t>(cells[a].site.y / band), bb = static_cast<int64_t>(cells[b].site.y / band);
        return ba != bb ? ba < bb : cells[a].site.x < cells[b].site.x;
    });
    std::map<size_t, int32_t> idOf;
    for (size_t k = 0; k < land.size(); ++k) idOf[land[k]] = static_cast<int32_t>(k + 1);

    MapTemplate map;
    map.name = plan.name;
    map.width = plan.width;
    map.height = plan.height;
    // The names have a seed of their own, so naming regions takes no draws from `rand`.
    RegionNames names(seed ^ 0x9e3779b97f4a7c15ULL);
    for (size_t cell : land) {
        MapRegion r;
        r.id = idOf[cell];
        r.name = names.Next();
        for (size_t c : cells[cell].corners)
            r.polygon.push_back({static_cast<float>(corners[c].x), static_cast<float>(corners[c].y)});
        r.armyPoints = StandPoints(r.polygon);
        if (r.armyPoints.size() != 3) return {};
        map.regions.push_back(std::move(r));
    }

    // Links: land cells that share a border of some length.
    MapGraph graph(map.regions.size());
    std::map<std::pair<int32_t, int32_t>, std::vector<std::pair<size_t, size_t>>> shared;
    for (const auto& [edge, owners] : borders) {
        if (owners.size() != 2 || cells[owners[0]].sea || cells[owners[1]].sea) continue;
        const Vec a = corners[edge.first], b = corners[edge.second];
        const int32_t ia = idOf[owners[0]], ib = idOf[owners[1]];
        // Short borders are recorded here as well, though they make no link; whoever reads
        // `shared` has to ask the graph whether the pair is linked.
        shared[{std::min(ia, ib), std::max(ia, ib)}].push_back(edge);
        if (std::hypot(a.x - b.x, a.y - b.y) >= kMinBorder) graph.Link(ia - 1, ib - 1);
    }

    // Rivers: walks along cell borders from the top edge down, cutting the links they cross.
    std::vector<std::vector<MapPoint>> rivers;
    // Kept across all rivers, so a later river does not cut the ford of an earlier one.
    std::set<std::pair<int32_t, int32_t>> fords;
    std::set<size_t> usedStarts;
    for (int32_t river = 0; river < plan.rivers; ++river) {
        // Corners on the top edge between land cells, as starting points.
        std::vector<size_t> starts;
        for (const auto& [edge, owners] : borders) {
            if (owners.size() != 2 || cells[owners[0]].sea || cells[owners[1]].sea) continue;
            // Only the middle 70% of the top edge serves, and each corner starts at most one
            // river.
            for (size_t c : {edge.first, edge.second})
                if (corners[c].y == 0 && corners[c].x > w * 0.15 && corners[c].x < w * 0.85 && !usedStarts.count(c))
                    starts.push_back(c);
        }
        if (starts.empty()) break;
        size_t at = starts[static_cast<size_t>(rand.Range(0, static_cast<int32_t>(starts.size())))];
        usedStarts.insert(at);
        std::vector<size_t> path = {at};
        std::set<size_t> seen = {at};
        std::vector<std::pair<int32_t, int32_t>> crossed;
        for (int32_t step = 0; step < 200; ++step) {
            // The next corner: along a border between two land cells, the one leading furthest down.
            size_t best = at;
            double bestScore = -1e18;
            std::pair<int32_t, int32_t> bestLink{0, 0};
            for (const auto& [edge, owners] : borders) {
                if (edge.first != at && edge.second != at) continue;
                const size_t to = edge.first == at ? edge.second : edge.first;
                if (seen.count(to) || owners.size() != 2 || cells[owners[0]].sea || cells[owners[1]].sea) continue;
                // The drop in y plus a jitter of up to 20 makes the course wander: a drop of 30
                // with -10 loses to a drop of 15 with +10. With nothing lower at hand the walk may
                // also climb.
                const double score = corners[to].y - corners[at].y + rand.Range(-20.0f, 20.0f);
                if (score > bestScore) {
                    bestScore = score;
                    best = to;
                    const int32_t ia = idOf[owners[0]], ib = idOf[owners[1]];
                    bestLink = {std::min(ia, ib), std::max(ia, ib)};
                }
            }
            // No unvisited land border leaves this corner, so the river ends inland.
            if (best == at) break;
            at = best;
            path.push_back(at);
            seen.insert(at);
            crossed.push_back(bestLink);
            const Vec p = corners[at];
            // The river ends where it meets the frame or the sea.
            bool coastal = p.x == 0 || p.x == w || p.y == h;
            for (const auto& [edge, owners] : borders)
                if ((edge.first == at || edge.second == at) &&
                    std::any_of(owners.begin(), owners.end(), [&](size_t o) { return cells[o].sea; }))
                    coastal = true;
            if (coastal) break;
        }
        // Dropped before any link is cut; its starting corner stays used.
        if (path.size() < 3) continue;
        std::vector<MapPoint> line;
        for (size_t c : path) line.push_back({static_cast<float>(corners[c].x), static_cast<float>(corners[c].y)});
        rivers.push_back(std::move(line));
        // The middle crossing stays open: of five crossed links the third, of four also the third.
        // The path has at least three corners, so `crossed` is not empty here.
        const auto ford = crossed[crossed.size() / 2];
        fords.insert(ford);
        // Checked against the set rather than this river's ford alone, which also covers a link
        // that the river follows along several border pieces.
        for (const auto& link : crossed)
            if (!fords.count(link)) graph.Unlink(link.first - 1, link.second - 1);
    }
    // The ridge: a wavy line across the middle; every link between regions on its two sides is
    // cut but for one near the centre, the pass. The borders it cuts are drawn as mountains.
    if (plan.ridge) {
        const double mid = h * rand.Range(0.42f, 0.58f), amplitude = h * rand.Range(0.02f, 0.05f);
        const double phase = rand.Range(0.0f, 6.28f), wave = 6.28 / w * rand.Range(0.8f, 1.6f);
        const double passX = w * rand.Range(0.3f, 0.7f);
        // A region's side is decided by its site alone, even where its outline reaches over the
        // line.
        const auto north = [&](int32_t id) {
            const Vec p = cells[land[static_cast<size_t>(id - 1)]].site;
            return p.y < mid + amplitude * std::sin(p.x * wave + phase);
        };
        std::vector<std::pair<int32_t, int32_t>> crossing;
        std::pair<int32_t, int32_t> pass{0, 0};
        double bestOff = 1e18;
        for (const auto& [ids, edges] : shared) {
            // Pairs without a link, whether their border is too short or a river cut it, are
            // passed over, so the pass is a link that still exists.
            if (north(ids.first) == north(ids.second) || !graph.Neighbours(static_cast<size_t>(ids.first - 1)).count(
                                                             static_cast<size_t>(ids.second - 1)))
                continue;
            crossing.push_back(ids);
            double x = 0;
            for (const auto& e : edges) x += (corners[e.first].x + corners[e.second].x) / 2;
            // A pair is placed at the mean of its border midpoints: 400 and 500 give 450, which is
            // 30 off a passX of 480.
            if (const double off = std::abs(x / static_cast<double>(edges.size()) - passX); off < bestOff) {
                bestOff = off;
                pass = ids;
            }
        }
        // With a single crossing there would be a pass but nothing to cut.
        if (crossing.size() < 2) return {};
        for (const auto& ids : crossing)
            if (ids != pass) graph.Unlink(static_cast<size_t>(ids.first - 1), static_cast<size_t>(ids.second - 1));
    }
    // Rivers and ridge cut links without looking at the whole, so a map they split is rejected
    // here.
    if (!graph.Connected()) return {};

    for (size_t i = 0; i < map.regions.size(); ++i)
        for (size_t n : graph.Neighbours(i)) map.regions[i].neighbours.push_back(static_cast<int32_t>(n + 1));
    map.rivers = std::move(rivers);

    // Owners: the player, rival 1 and rival 2 from their home points, each growing over its
    // neighbours in turn; the rest neutral.
    const auto score = [&](size_t i, double fx, double fy) {
        const Vec c = Centroid(ToPolygon(map.regions[i].polygon));
        // The home point is a fraction of the map's size, so the distance is taken after scaling
        // it by w and h.
        return std::hypot(c.x - fx * w, c.y - fy * h);
    };
    std::vector<int32_t> owner(map.regions.size(), kNeutralOwner);
    std::array<std::pair<double, double>, 3> homes;
    for (size_t o = 0; o < homes.size(); ++o) homes[o] = {plan.homes[o][0], plan.homes[o][1]};
    const std::array<int32_t, 3> wanted = {plan.playerRegions, plan.rivalRegions, plan.rivalRegions};
    std::array<std::vector<size_t>, 3> realm;
    // Owner 0 is the player and chooses first; a rival whose nearest region is taken gets the next
    // nearest.
    for (int32_t o = 0; o < 3; ++o) {
        size_t best = map.regions.size();
        for (size_t i = 0; i < map.regions.size(); ++i)
            if (owner[i] == kNeutralOwner && (best == map.regions.size() || score(i, homes[o].first, homes[o].second) <
                                                                                 score(best, homes[o].first, homes[o].second)))
                best = i;
        if (best == map.regions.size()) return {};
        owner[best] = o;
        realm[static_cast<size_t>(o)].push_back(best);
    }
    // Each round adds at most one region to each realm, so they grow side by side. It ends when a
    // round adds nothing, which can leave a hemmed-in realm below its wanted size.
    for (bool grew = true; grew;) {
        grew = false;
        for (int32_t o = 0; o < 3; ++o) {
            auto& mine = realm[static_cast<size_t>(o)];
            if (static_cast<int32_t>(mine.size()) >= wanted[static_cast<size_t>(o)]) continue;
            // Walks a copy because push_back may move the elements of `mine`. The regions that
            // joined first are tried first, which keeps a realm close around its home.
            for (size_t i : std::vector<size_t>(mine)) {
                bool added = false;
                for (size_t n : graph.Neighbours(i))
                    if (owner[n] == kNeutralOwner) {
                        owner[n] = o;
                        mine.push_back(n);
                        grew = added = true;
                        break;
                    }
                if (added) break;
            }
        }
    }
    for (size_t i = 0; i < map.regions.size(); ++i) {
        map.regions[i].owner = owner[i];
        // The player's regions all start with 20000; the others draw a multiple of 500, from 6000
        // up.
        map.regions[i].population = owner[i] == 0 ? 20000 : 500 * rand.Range(12, 49);
    }

    if (!GeometryFaults(map).empty() || !map.Faults().empty()) return {};
    return {std::move(map), true};
}

}  // namespace

MapTemplate Generate(const MapPlan& plan) {
    for (int32_t k = 0; k < kAttempts; ++k) {
        // The first try uses plan.seed itself, the third plan.seed + 15838, so a plan gives the
        // same result on each run.
        Attempt a = TryGenerate(plan, plan.seed + static_cast<uint64_t>(k) * 7919);
        if (a.ok) return std::move(a.map);
    }
    throw std::runtime_error("no sound map from the seed of " + plan.file);
}

std::vector<std::string> GeometryFaults(const MapTemplate& map) {
    std::vector<std::string> faults;
    std::set<std::string> names;
    MapGraph graph(map.regions.size());
    std::map<int32_t, size_t> index;
    // Neighbours are looked up by id here, so the check also works for maps whose ids do not
    // follow their order.
    for (size_t i = 0; i < map.regions.size(); ++i) index[map.regions[i].id] = i;
    for (size_t i = 0; i < map.regions.size(); ++i) {
        const MapRegion& r = map.regions[i];
        const std::string who = "region " + std::to_string(r.id);
        if (!names.insert(r.name).second) faults.push_back(who + " repeats the name " + r.name);
        if (SelfIntersects(r.polygon)) faults.push_back(who + ": its outline crosses itself");
        // Another number of army points is not reported here.
        if (r.armyPoints.size() == 3 && !TokensFit(r.polygon, r.armyPoints))
            faults.push_back(who + ": an army token would stick out of the region");
        for (int32_t n : r.neighbours)
            if (auto it = index.find(n); it != index.end()) graph.Link(i, it->second);
        // Starting at i + 1 compares each pair once. Regions may meet at common corners, which
        // SegmentsCross does not count, but a corner touching the middle of another region's edge
        // is reported as an overlap.
        for (size_t j = i + 1; j < map.regions.size(); ++j) {
            const auto& a = r.polygon;
            const auto& b = map.regions[j].polygon;
            bool cross = false;
            for (size_t p = 0; p < a.size() && !cross; ++p)
                for (size_t q = 0; q < b.size() && !cross; ++q)
                    cross = SegmentsCross(a[p], a[(p + 1) % a.size()], b[q], b[(q + 1) % b.size()]);
            if (cross) faults.push_back(who + " overlaps region " + std::to_string(map.regions[j].id));
        }
    }
    if (!map.regions.empty() && !graph.Connected()) faults.push_back("the regions do not all connect");
    return faults;
}

}  // namespace mapgen
