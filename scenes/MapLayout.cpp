#include "scenes/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/ui/Image.h"

namespace scenes {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kGap = 1;  // kept between any two things on the map

float Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) + kGap;
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) + kGap;
    return w > 0 && h > 0 ? w * h : 0;
}

float Outside(const Rect& r, float width, float height) {
    const float m = kGap;
    return std::max(0.0f, m - r.x) + std::max(0.0f, r.x + r.width - (width - m)) + std::max(0.0f, m - r.y) +
           std::max(0.0f, r.y + r.height - (height - m));
}

Rect Around(Vec2 c, float w, float h) { return {c.x - w / 2, c.y - h / 2, w, h}; }

Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// Whether the segment from a to b passes through the rect (Liang-Barsky clipping).
bool Crosses(Vec2 a, Vec2 b, const Rect& r) {
    float t0 = 0, t1 = 1;
    const Vec2 d = b - a;
    const float p[] = {-d.x, d.x, -d.y, d.y};
    const float q[] = {a.x - r.x, r.x + r.width - a.x, a.y - r.y, r.y + r.height - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// Room kept between a region's plaque and its own tokens, so that a token never touches its
// name, and the plaque's distance from the path of a march arrow.
constexpr float kOwnClear = 10, kArrowClear = 4;

struct Region {
    const MapRegion* data;
    Vec2 centre;
    std::vector<Vec2> polygon;
};

bool Inside(const Region& r, Vec2 p) { return engine::ui::Image::PolygonContains(r.polygon, p); }

// The share of a rect's corners and centre that lie inside the region: a name or a stack
// that sits mostly on its own land reads as that region's.
float Within(const Region& r, const Rect& rect) {
    const Vec2 probes[] = {{rect.x + rect.width / 2, rect.y + rect.height / 2}, {rect.x, rect.y}, {rect.x + rect.width, rect.y},
                           {rect.x, rect.y + rect.height}, {rect.x + rect.width, rect.y + rect.height}};
    float in = 0;
    for (size_t i = 0; i < 5; ++i) in += Inside(r, probes[i]) ? (i == 0 ? 2.0f : 1.0f) : 0.0f;
    return in / 6;
}

}  // namespace

Rect TokenRect(Vec2 at) { return Around(at, kTokenWidth, kTokenHeight); }

Rect StackRect(Vec2 at) {
    const Rect t = TokenRect(at);
    // The badge's centre sits a little in from the token's top-right corner.
    const float out = kBadgeSize / 2 - kBadgeInset;
    return {t.x, t.y - out, t.width + out, t.height + out};
}

std::map<int32_t, RegionLayout> LayOut(const MapTemplate& map, const NameWidth& width) {
    const float W = map.width, H = map.height > 0 ? map.height : 1320;
    std::vector<Region> regions;
    for (const MapRegion& r : map.regions) {
        Region g{&r, {0, 0}, {}};
        for (const MapPoint& p : r.polygon) {
            g.centre = g.centre + Vec2{p[0], p[1]};
            g.polygon.push_back({p[0], p[1]});
        }
        if (!r.polygon.empty()) g.centre = g.centre / static_cast<float>(r.polygon.size());
        regions.push_back(std::move(g));
    }

    // Every way each region could stand, with what it costs on its own: the plaque and the
    // tokens on their own land, apart from each other, near the centre, at the larger size.
    // The largest map has some half a million of them, so an option is kept as the indices it
    // is made of (its tokens, the plaque's offset) and its rects are worked out when asked for.
    std::vector<Vec2> offsets;
    for (float dy = -150; dy <= 150; dy += 25)
        for (float dx = -180; dx <= 180; dx += 20) offsets.push_back({dx, dy});
    struct Tokens {
        int size;                 // the name's size, which sets the plaque's width
        float plaqueWidth;
        int stack;                // the stack place, -1 for the three stand points
        std::vector<Rect> rects;  // the tokens (or the stack)
    };
    struct Option {
        float cost;
        uint16_t tokens;  // into the region's Tokens
        uint16_t offset;  // the plaque's, into offsets
    };
    std::vector<std::vector<Tokens>> tokenSets(regions.size());
    std::vector<std::vector<Vec2>> standsOf(regions.size()), stackPlacesOf(regions.size());
    // On a crowded map every place counts toward keeping names and tokens apart.
    const bool roomy = regions.size() <= 24;
    std::map<int32_t, Vec2> centres;
    for (const Region& g : regions) centres[g.data->id] = g.centre;
    std::vector<std::vector<Option>> options(regions.size());
    for (size_t i = 0; i < regions.size(); ++i) {
        const Region& g = regions[i];
        const MapRegion& r = *g.data;
        std::vector<Vec2> targets;  // where this region's armies march to
        for (int32_t n : r.neighbours)
            if (const auto it = centres.find(n); it != centres.end()) targets.push_back(it->second);
        std::vector<Vec2>& stands = standsOf[i];
        for (const MapPoint& p : r.armyPoints) stands.push_back({p[0], p[1]});
        while (stands.size() < 3) stands.push_back(g.centre);
        std::vector<Vec2>& stackPlaces = stackPlacesOf[i];
        stackPlaces = stands;
        stackPlaces.push_back(g.centre);
        for (float d : {30.0f, 60.0f, 90.0f})
            for (Vec2 dir : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0.7f, 0.7f}, Vec2{-0.7f, 0.7f},
                             Vec2{0.7f, -0.7f}, Vec2{-0.7f, -0.7f}})
                stackPlaces.push_back(g.centre + dir * d);

        for (int size : {kNameSize, kNameSizeSmall}) {
            const float w = kPlaqueBanner + width(r.name, size) + 3 * kPlaquePad;
            for (int s = -1; s < static_cast<int>(stackPlaces.size()); ++s) {
                const bool stacked = s >= 0;
                std::vector<Rect> tokens;
                if (stacked) tokens.push_back(StackRect(stackPlaces[static_cast<size_t>(s)]));
                else
                    for (const Vec2& p : stands) tokens.push_back(TokenRect(p));
                float tokenCost = stacked ? 60 : 0;
                for (size_t a = 0; a < tokens.size(); ++a) {
                    tokenCost += (1 - Within(g, tokens[a])) * 300 + Outside(tokens[a], W, H) * 20000;
                    for (size_t b = a + 1; b < tokens.size(); ++b) tokenCost += Overlap(tokens[a], tokens[b]) * 50;
                }
                if (tokenCost >= 5000) continue;
                const auto set = static_cast<uint16_t>(tokenSets[i].size());
                for (size_t o = 0; o < offsets.size(); ++o) {
                    const Rect plaque = Around(g.centre + offsets[o], w, kPlaqueHeight);
                    float cost = tokenCost + Outside(plaque, W, H) * 20000 + (1 - Within(g, plaque)) * 300 +
                                 std::hypot(offsets[o].x, offsets[o].y) * 0.5f + (size == kNameSize ? 0 : 40);
                    for (const Rect& t : tokens) cost += Overlap(Grown(plaque, kOwnClear), t) * 50;
                    // A march arrow runs from its token's middle toward the neighbour's: the
                    // plaque keeps out of its way where it can, on a map with room for it.
                    if (roomy) {
                        const Rect clear = Grown(plaque, kArrowClear);
                        for (const Rect& t : tokens)
                            for (const Vec2& to : targets)
                                if (Crosses({t.x + t.width / 2, t.y + t.height / 2}, to, clear)) cost += 120;
                    }
                    options[i].push_back({cost, set, static_cast<uint16_t>(o)});
                }
                tokenSets[i].push_back({size, w, s, std::move(tokens)});
            }
        }
        std::sort(options[i].begin(), options[i].end(), [](const Option& a, const Option& b) { return a.cost < b.cost; });
    }
    const auto plaqueOf = [&](size_t i, const Option& o) {
        return Around(regions[i].centre + offsets[o.offset], tokenSets[i][o.tokens].plaqueWidth, kPlaqueHeight);
    };
    const auto layoutOf = [&](size_t i, const Option& o) {
        const Tokens& t = tokenSets[i][o.tokens];
        RegionLayout layout;
        layout.plaque = plaqueOf(i, o);
        layout.nameSize = t.size;
        layout.stacked = t.stack >= 0;
        layout.stack = layout.stacked ? stackPlacesOf[i][static_cast<size_t>(t.stack)] : Vec2{};
        for (size_t k = 0; k < 3; ++k) layout.points[k] = layout.stacked ? layout.stack : standsOf[i][k];
        return layout;
    };

    // Regions near enough to collide.
    std::vector<std::vector<size_t>> near(regions.size());
    for (size_t i = 0; i < regions.size(); ++i)
        for (size_t j = 0; j < regions.size(); ++j)
            if (i != j && std::hypot(regions[i].centre.x - regions[j].centre.x, regions[i].centre.y - regions[j].centre.y) < 520)
                near[i].push_back(j);

    // The overlap between two regions' choices.
    const auto between = [&](size_t i, int oi, size_t j, int oj) {
        const Option& a = options[i][static_cast<size_t>(oi)];
        const Option& b = options[j][static_cast<size_t>(oj)];
        const Rect pa = plaqueOf(i, a), pb = plaqueOf(j, b);
        const std::vector<Rect>& ta = tokenSets[i][a.tokens].rects;
        const std::vector<Rect>& tb = tokenSets[j][b.tokens].rects;
        // The plaque first, then the tokens, on both sides.
        float sum = Overlap(pa, pb);
        for (const Rect& r : tb) sum += Overlap(pa, r);
        for (const Rect& r : ta) {
            sum += Overlap(r, pb);
            for (const Rect& q : tb) sum += Overlap(r, q);
        }
        return sum;
    };
    // Each region in turn takes its best option against the others' choices, until no one
    // changes (or enough rounds have passed); the first round sees only the regions before it.
    const auto settle = [&](const std::vector<size_t>& order) {
        std::vector<int> chosen(regions.size(), -1);
        for (int round = 0; round < 12; ++round) {
            bool changed = false;
            for (size_t i : order) {
                if (options[i].empty()) continue;
                float best = std::numeric_limits<float>::max();
                int pick = 0;
                for (size_t o = 0; o < options[i].size(); ++o) {
                    if (options[i][o].cost >= best) break;  // sorted: nothing further can win
                    float cost = options[i][o].cost;
                    for (size_t j : near[i]) {
                        if (chosen[j] >= 0) cost += between(i, static_cast<int>(o), j, chosen[j]) * 200;
                        if (cost >= best) break;
                    }
                    if (cost < best) best = cost, pick = static_cast<int>(o);
                }
                if (chosen[i] != pick) changed = true;
                chosen[i] = pick;
            }
            if (!changed) break;
        }
        return chosen;
    };
    const auto clashes = [&](const std::vector<int>& chosen) {
        float sum = 0;
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t j : near[i])
                if (j > i && chosen[i] >= 0 && chosen[j] >= 0) sum += between(i, chosen[i], j, chosen[j]);
        return sum;
    };
    // A crowded map can settle where two regions block each other: it is settled again from
    // other orders (by place on the map, then shuffled from a fixed seed), and the clearest
    // result is kept.
    std::vector<size_t> order(regions.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<int> chosen = settle(order);
    float worst = clashes(chosen);
    uint64_t seed = 0x9e3779b97f4a7c15ull;
    for (int attempt = 0; attempt < 24 && worst > 0; ++attempt) {
        if (attempt < 4) {
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                const Vec2 p = regions[a].centre, q = regions[b].centre;
                switch (attempt) {
                    case 0: return p.y > q.y;
                    case 1: return p.y < q.y;
                    case 2: return p.x > q.x;
                    default: return p.x < q.x;
                }
            });
        } else {
            for (size_t i = order.size(); i > 1; --i) {
                seed = seed * 6364136223846793005ull + 1442695040888963407ull;
                std::swap(order[i - 1], order[static_cast<size_t>((seed >> 33) % i)]);
            }
        }
        std::vector<int> again = settle(order);
        if (const float c = clashes(again); c < worst) worst = c, chosen = std::move(again);
    }

    std::map<int32_t, RegionLayout> out;
    for (size_t i = 0; i < regions.size(); ++i)
        out[regions[i].data->id] = chosen[i] >= 0 ? layoutOf(i, options[i][static_cast<size_t>(chosen[i])]) : RegionLayout{};
    return out;
}

}  // namespace scenes
