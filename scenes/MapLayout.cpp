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
// What a march arrow across a name costs a layout: less than a name off its own land, more
// than moving the name a long way.
constexpr float kCrossCost = 120;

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
    struct Arrow {
        Vec2 from, to;
        size_t target;  // the region marched to
    };
    struct Tokens {
        int size;                 // the name's size, which sets the plaque's width
        float plaqueWidth;
        int stack;                // the stack place, -1 for the three stand points
        std::vector<Rect> rects;  // the tokens (or the stack)
        std::vector<Arrow> arrows;  // from each place a token stands to each neighbour
    };
    struct Option {
        float cost;
        uint16_t tokens;  // into the region's Tokens
        uint16_t offset;  // the plaque's, into offsets
    };
    // What a way of laying the map out leaves undone: rects that overlap, regions with no room
    // for a castle, and march arrows across a name, in that order of weight.
    struct Solved {
        std::map<int32_t, RegionLayout> layout;
        float overlap;
        size_t castleless, crossings;
        bool Better(const Solved& o) const {
            if (overlap != o.overlap) return overlap < o.overlap;
            if (castleless != o.castleless) return castleless < o.castleless;
            return crossings < o.crossings;
        }
    };
    // The plain way weighs a plaque against its own region's arrows only; the other weighs it
    // against every arrow that passes (as if every region stood on its stand points).
    const auto solve = [&](bool weighAll) {
        std::vector<std::vector<Tokens>> tokenSets(regions.size());
        std::vector<std::vector<Vec2>> standsOf(regions.size()), stackPlacesOf(regions.size());
        std::map<int32_t, size_t> indexOf;
        for (size_t i = 0; i < regions.size(); ++i) indexOf[regions[i].data->id] = i;
        // Every region's march arrows from its stand points, which a plaque keeps out of as far as
        // it can. (A region that stacks sends its arrows from its stack instead; the result's count
        // below sees those.)
        std::vector<std::pair<size_t, Arrow>> standArrows;
        for (size_t j = 0; j < regions.size(); ++j) {
            const MapRegion& r = *regions[j].data;
            for (const MapPoint& p : r.armyPoints)
                for (int32_t n : r.neighbours)
                    if (const auto it = indexOf.find(n); it != indexOf.end())
                        standArrows.push_back({j, {{p[0], p[1]}, regions[it->second].centre, it->second}});
        }
        std::vector<std::vector<Option>> options(regions.size());
        std::vector<std::vector<Rect>> castlePlaces(regions.size());
        for (size_t i = 0; i < regions.size(); ++i) {
            const Region& g = regions[i];
            const MapRegion& r = *g.data;
            // The neighbours' arrows near enough to cross this region's plaque, and what each place
            // of the plaque costs in arrows across it (at either size of the name).
            std::vector<Arrow> passing;
            {
                const Rect reach = Grown(Around(g.centre, 2 * 180 + 2 * 420, 2 * 150 + kPlaqueHeight), kArrowClear);
                for (const auto& [j, a] : standArrows) {
                    const Rect box{std::min(a.from.x, a.to.x), std::min(a.from.y, a.to.y), std::abs(a.to.x - a.from.x),
                                   std::abs(a.to.y - a.from.y)};
                    if (weighAll && j != i && a.target != i && Overlap(box, reach) > 0) passing.push_back(a);
                }
            }
            std::vector<size_t> targets;  // where this region's armies march to
            for (int32_t n : r.neighbours)
                if (const auto it = indexOf.find(n); it != indexOf.end()) targets.push_back(it->second);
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
            // The places a castle could take on the region's land: at the room's size nearest the
            // middle first, then a smaller castle.
            std::vector<Rect>& castles = castlePlaces[i];
            {
                Vec2 lo = g.centre, hi = g.centre;
                for (const Vec2& p : g.polygon) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                const auto away = [&](const Rect& a) {
                    return std::hypot(a.x + a.width / 2 - g.centre.x, a.y + a.height / 2 - g.centre.y);
                };
                // The least castle may stand with a corner over the border, its middle on the land.
                const struct {
                    float side, within;
                } kinds[] = {{kCastleRoom, 1}, {kCastleRoomLeast, 1}, {kCastleRoomLeast, 5.0f / 6}, {kCastleRoomLeast * 0.8f, 4.0f / 6}};
                for (const auto& kind : kinds) {
                    const size_t first = castles.size();
                    for (float y = lo.y; y + kind.side <= hi.y; y += 6)
                        for (float x = lo.x; x + kind.side <= hi.x; x += 6)
                            if (const Rect at{x, y, kind.side, kind.side}; Within(g, at) >= kind.within - 1e-4f)
                                castles.push_back(at);
                    std::stable_sort(castles.begin() + static_cast<std::ptrdiff_t>(first), castles.end(),
                                     [&](const Rect& a, const Rect& b) { return away(a) < away(b); });
                }
            }

            for (int size : {kNameSize, kNameSizeSmall}) {
                const float w = kPlaqueBanner + width(r.name, size) + 3 * kPlaquePad;
                std::vector<float> passed(offsets.size(), 0);
                for (size_t o = 0; o < offsets.size(); ++o) {
                    const Rect clear = Grown(Around(g.centre + offsets[o], w, kPlaqueHeight), kArrowClear);
                    for (const Arrow& a : passing) passed[o] += Crosses(a.from, a.to, clear) ? kCrossCost : 0;
                }
                for (int s = -1; s < static_cast<int>(stackPlaces.size()); ++s) {
                    const bool stacked = s >= 0;
                    std::vector<Rect> tokens;
                    std::vector<Vec2> from;
                    if (stacked) {
                        tokens.push_back(StackRect(stackPlaces[static_cast<size_t>(s)]));
                        from.push_back(stackPlaces[static_cast<size_t>(s)]);
                    } else {
                        for (const Vec2& p : stands) tokens.push_back(TokenRect(p));
                        from = stands;
                    }
                    float tokenCost = stacked ? 60 : 0;
                    for (size_t a = 0; a < tokens.size(); ++a) {
                        tokenCost += (1 - Within(g, tokens[a])) * 300 + Outside(tokens[a], W, H) * 20000;
                        for (size_t b = a + 1; b < tokens.size(); ++b) tokenCost += Overlap(tokens[a], tokens[b]) * 50;
                    }
                    if (tokenCost >= 5000) continue;
                    // The plain way measures an arrow from the middle of what its region reserves.
                    if (!weighAll) {
                        from.clear();
                        for (const Rect& t : tokens) from.push_back({t.x + t.width / 2, t.y + t.height / 2});
                    }
                    std::vector<Arrow> arrows;
                    for (const Vec2& a : from)
                        for (size_t t : targets) arrows.push_back({a, regions[t].centre, t});
                    const auto set = static_cast<uint16_t>(tokenSets[i].size());
                    for (size_t o = 0; o < offsets.size(); ++o) {
                        const Rect plaque = Around(g.centre + offsets[o], w, kPlaqueHeight);
                        float cost = tokenCost + Outside(plaque, W, H) * 20000 + (1 - Within(g, plaque)) * 300 +
                                     std::hypot(offsets[o].x, offsets[o].y) * 0.5f + (size == kNameSize ? 0 : 40);
                        for (const Rect& t : tokens) cost += Overlap(Grown(plaque, kOwnClear), t) * 50;
                        // A march arrow runs from its token's middle toward the neighbour's: the
                        // plaque keeps out of its way.
                        const Rect clear = Grown(plaque, kArrowClear);
                        for (const Arrow& a : arrows)
                            if (Crosses(a.from, a.to, clear)) cost += kCrossCost;
                        cost += passed[o];
                        options[i].push_back({cost, set, static_cast<uint16_t>(o)});
                    }
                    tokenSets[i].push_back({size, w, s, std::move(tokens), std::move(arrows)});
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
        // The march arrows of one region's choice that run across the other's plaque, both ways
        // (an arrow may end on the name of the region it marches to).
        const auto crossing = [&](size_t i, int oi, size_t j, int oj) {
            const Option& a = options[i][static_cast<size_t>(oi)];
            const Option& b = options[j][static_cast<size_t>(oj)];
            const Rect pa = Grown(plaqueOf(i, a), kArrowClear), pb = Grown(plaqueOf(j, b), kArrowClear);
            int n = 0;
            for (const Arrow& r : tokenSets[i][a.tokens].arrows) n += r.target != j && Crosses(r.from, r.to, pb);
            for (const Arrow& r : tokenSets[j][b.tokens].arrows) n += r.target != i && Crosses(r.from, r.to, pa);
            return n;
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
                            if (chosen[j] < 0) continue;
                            cost += between(i, static_cast<int>(o), j, chosen[j]) * 200;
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
        // How far a result is from clear: the rects that overlap first, then the arrows that run
        // across a name (its own region's or a neighbour's).
        struct Fault {
            float overlap = 0;
            int crossings = 0;
            bool operator<(const Fault& o) const { return overlap != o.overlap ? overlap < o.overlap : crossings < o.crossings; }
        };
        const auto clashes = [&](const std::vector<int>& chosen) {
            Fault sum;
            for (size_t i = 0; i < regions.size(); ++i) {
                if (chosen[i] < 0) continue;
                const Option& o = options[i][static_cast<size_t>(chosen[i])];
                const Rect own = Grown(plaqueOf(i, o), kArrowClear);
                for (const Arrow& a : tokenSets[i][o.tokens].arrows) sum.crossings += Crosses(a.from, a.to, own);
                for (size_t j : near[i])
                    if (j > i && chosen[j] >= 0) {
                        sum.overlap += between(i, chosen[i], j, chosen[j]);
                        sum.crossings += crossing(i, chosen[i], j, chosen[j]);
                    }
            }
            return sum;
        };
        // A crowded map can settle where two regions block each other: it is settled again from
        // other orders (by place on the map, then shuffled from a fixed seed), and the clearest
        // result is kept.
        std::vector<size_t> order(regions.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::vector<int> chosen = settle(order);
        Fault worst = clashes(chosen);
        uint64_t seed = 0x9e3779b97f4a7c15ull;
        // Only overlaps are worth another order: other orders find no fewer arrows across names.
        for (int attempt = 0; attempt < 24 && worst.overlap > 0; ++attempt) {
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
            if (const Fault c = clashes(again); c < worst) worst = c, chosen = std::move(again);
        }

        // Every region keeps a place for its castle, clear of every plaque and token. Where the
        // settled layout leaves none, the region takes its cheapest other choice that still clears
        // its neighbours and leaves one; failing that, a neighbour does.
        constexpr float kCastleClear = 1;
        const auto meets = [](const Rect& a, const Rect& b) { return Overlap(Grown(a, kCastleClear), b) > 0; };
        // Region i's castle place were it to take option o, the others standing as chosen.
        const auto castleFor = [&](size_t i, size_t o, const std::vector<int>& with) {
            std::vector<Rect> around;
            const Option& mine = options[i][o];
            around.push_back(plaqueOf(i, mine));
            for (const Rect& t : tokenSets[i][mine.tokens].rects) around.push_back(t);
            for (size_t j : near[i]) {
                if (with[j] < 0) continue;
                const Option& theirs = options[j][static_cast<size_t>(with[j])];
                around.push_back(plaqueOf(j, theirs));
                for (const Rect& t : tokenSets[j][theirs.tokens].rects) around.push_back(t);
            }
            for (const Rect& c : castlePlaces[i])
                if (std::none_of(around.begin(), around.end(), [&](const Rect& t) { return meets(c, t); })) return c;
            return Rect{0, 0, 0, 0};
        };
        // Whether region i taking option o keeps its own plaque and tokens apart and inside the
        // map, and overlaps none of its neighbours' choices.
        const auto clearOf = [&](size_t i, size_t o, const std::vector<int>& with) {
            const Option& mine = options[i][o];
            const Rect plaque = plaqueOf(i, mine);
            const std::vector<Rect>& tokens = tokenSets[i][mine.tokens].rects;
            if (Outside(plaque, W, H) > 0) return false;
            for (size_t a = 0; a < tokens.size(); ++a) {
                if (Outside(tokens[a], W, H) > 0 || Overlap(Grown(plaque, kOwnClear), tokens[a]) > 0) return false;
                for (size_t b = a + 1; b < tokens.size(); ++b)
                    if (Overlap(tokens[a], tokens[b]) > 0) return false;
            }
            for (size_t j : near[i])
                if (with[j] >= 0 && between(i, static_cast<int>(o), j, with[j]) > 0) return false;
            return true;
        };
        std::vector<Rect> castleOf(regions.size(), Rect{0, 0, 0, 0});
        for (size_t i = 0; i < regions.size(); ++i)
            if (chosen[i] >= 0) castleOf[i] = castleFor(i, static_cast<size_t>(chosen[i]), chosen);
        for (size_t pass = 0; pass < 3; ++pass)
        for (size_t i = 0; i < regions.size(); ++i) {
            if (chosen[i] < 0 || castleOf[i].width > 0) continue;
            // A move keeps the castle places of the mover's neighbours.
            const auto keeps = [&](size_t mover, const std::vector<int>& with) {
                for (size_t k : near[mover])
                    if (with[k] >= 0 && castleOf[k].width > 0 && castleFor(k, static_cast<size_t>(with[k]), with).width <= 0)
                        return false;
                return true;
            };
            for (size_t o = 0; o < options[i].size() && castleOf[i].width <= 0; ++o) {
                if (!clearOf(i, o, chosen)) continue;
                const Rect c = castleFor(i, o, chosen);
                if (c.width <= 0) continue;
                std::vector<int> with = chosen;
                with[i] = static_cast<int>(o);
                if (keeps(i, with)) chosen = std::move(with), castleOf[i] = c;
            }
            // A neighbour makes room, keeping clear of its own neighbours and its own castle place.
            for (size_t j : near[i]) {
                if (castleOf[i].width > 0) break;
                if (chosen[j] < 0) continue;
                std::vector<int> with = chosen;
                for (size_t o = 0; o < options[j].size(); ++o) {
                    with[j] = static_cast<int>(o);
                    if (!clearOf(j, o, with)) continue;
                    const Rect mine = castleFor(i, static_cast<size_t>(chosen[i]), with);
                    if (mine.width <= 0) continue;
                    const Rect theirs = castleFor(j, o, with);
                    if (theirs.width <= 0 || !keeps(j, with)) continue;
                    chosen = with, castleOf[i] = mine, castleOf[j] = theirs;
                    break;
                }
            }
            // Failing that, the region takes another choice with room for a castle of its own and
            // the one neighbour in its way moves too.
            for (size_t o = 0, tried = 0; o < options[i].size() && castleOf[i].width <= 0 && tried < 40; ++o) {
                std::vector<int> with = chosen;
                with[i] = -1;
                if (castleFor(i, o, with).width <= 0) continue;  // no room even with no neighbour
                ++tried;
                with[i] = static_cast<int>(o);
                std::vector<size_t> inWay;
                for (size_t j : near[i]) {
                    if (with[j] < 0) continue;
                    std::vector<int> without = with;
                    without[j] = -1;
                    if (between(i, static_cast<int>(o), j, with[j]) > 0 ||
                        (castleFor(i, o, with).width <= 0 && castleFor(i, o, without).width > 0))
                        inWay.push_back(j);
                }
                if (inWay.size() != 1) continue;
                const size_t j = inWay[0];
                for (size_t oj = 0; oj < options[j].size(); ++oj) {
                    with[j] = static_cast<int>(oj);
                    if (!clearOf(j, oj, with) || !clearOf(i, o, with)) continue;
                    const Rect mine = castleFor(i, o, with), theirs = castleFor(j, oj, with);
                    if (mine.width <= 0 || theirs.width <= 0 || !keeps(i, with) || !keeps(j, with)) continue;
                    chosen = with, castleOf[i] = mine, castleOf[j] = theirs;
                    break;
                }
            }
        }
        // A move made room for one castle may have taken another's: each is found again.
        for (size_t i = 0; i < regions.size(); ++i)
            if (chosen[i] >= 0) castleOf[i] = castleFor(i, static_cast<size_t>(chosen[i]), chosen);

        std::map<int32_t, RegionLayout> out;
        for (size_t i = 0; i < regions.size(); ++i) {
            RegionLayout& layout = out[regions[i].data->id];
            if (chosen[i] >= 0) layout = layoutOf(i, options[i][static_cast<size_t>(chosen[i])]);
            layout.castle = castleOf[i];
        }
        Solved solved{std::move(out), clashes(chosen).overlap, 0, 0};
        for (const Rect& c : castleOf) solved.castleless += c.width <= 0;
        solved.crossings = ArrowCrossings(map, solved.layout).size();
        return solved;
    };
    // A map with room for it is laid out the plain way, as it always was, and kept so where
    // that leaves nothing undone; otherwise the better of the two ways.
    if (regions.size() <= 24) {
        Solved plain = solve(false);
        if (plain.overlap == 0 && plain.castleless == 0 && plain.crossings == 0) return std::move(plain.layout);
        Solved weighed = solve(true);
        return weighed.Better(plain) ? std::move(weighed.layout) : std::move(plain.layout);
    }
    return solve(true).layout;
}

std::vector<MarchPath> MarchPaths(const MapTemplate& map, const std::map<int32_t, RegionLayout>& layout) {
    std::map<int32_t, Vec2> centres;
    for (const MapRegion& r : map.regions) {
        Vec2 c{0, 0};
        for (const MapPoint& p : r.polygon) c = c + Vec2{p[0], p[1]};
        if (!r.polygon.empty()) centres[r.id] = c / static_cast<float>(r.polygon.size());
    }
    std::vector<MarchPath> out;
    for (const MapRegion& r : map.regions) {
        const auto own = layout.find(r.id);
        if (own == layout.end()) continue;
        const RegionLayout& l = own->second;
        std::vector<Vec2> from;
        if (l.stacked) from.push_back(l.stack);
        else from.assign(std::begin(l.points), std::end(l.points));
        for (int32_t n : r.neighbours)
            if (const auto to = centres.find(n); to != centres.end())
                for (const Vec2& a : from) out.push_back({r.id, n, a, to->second});
    }
    return out;
}

std::vector<ArrowCrossing> ArrowCrossings(const MapTemplate& map, const std::map<int32_t, RegionLayout>& layout) {
    std::vector<ArrowCrossing> out;
    for (const MarchPath& path : MarchPaths(map, layout))
        for (const auto& [id, l] : layout)
            if (id != path.to && Crosses(path.a, path.b, Grown(l.plaque, kArrowClear))) out.push_back({path, id});
    return out;
}

}  // namespace scenes
