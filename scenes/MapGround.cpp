#include "scenes/MapGround.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "campaign/Region.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Icon.h"
#include "scenes/kit/Theme.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// A small, well-mixed generator: the same seed gives the same land on every machine.
struct Dice {
    uint64_t state;
    explicit Dice(uint64_t seed) : state(seed ^ 0x9e3779b97f4a7c15ull) {}
    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
};

uint64_t RegionSeed(const MapTemplate& map, const MapRegion& r) {
    return MapSeed(map) * 0x100000001b3ull + static_cast<uint64_t>(static_cast<uint32_t>(r.id)) * 0x9e3779b1ull;
}

Color Shade(Color c, float by) {
    const auto f = [by](float v) { return std::clamp(by > 0 ? v + (1 - v) * by : v * (1 + by), 0.0f, 1.0f); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

std::vector<Vec2> Outline(const MapRegion& r) {
    std::vector<Vec2> out;
    for (const MapPoint& p : r.polygon) out.push_back({p[0], p[1]});
    return out;
}

Vec2 Centroid(const std::vector<Vec2>& polygon) {
    Vec2 c{0, 0};
    for (const Vec2& p : polygon) c = c + p;
    return polygon.empty() ? c : c / static_cast<float>(polygon.size());
}

bool Meets(const Rect& a, const Rect& b, float gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap && b.y < a.y + a.height + gap;
}

// The rect and its corners lie on the region's own land.
bool OnLand(const std::vector<Vec2>& polygon, const Rect& r) {
    const Vec2 probes[] = {{r.x + r.width / 2, r.y + r.height / 2}, {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height},
                           {r.x + r.width, r.y + r.height}};
    for (const Vec2& p : probes)
        if (!ui::Image::PolygonContains(polygon, p)) return false;
    return true;
}

GameObject* Pinned(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = ui::RectTransform::Ensure(go);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return go;
}

ui::Image* Fill(GameObject* parent, const std::string& name, std::vector<Vec2> polygon, Color colour, Vec2 size) {
    auto* image = Pinned(parent, name, {0, 0}, size)->AddComponent<ui::Image>();
    image->polygon = std::move(polygon);
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

ui::Image* Glyph(GameObject* parent, const std::string& name, const std::string& icon, const Rect& at) {
    GameObject* go = Pinned(parent, name, {at.x, at.y}, {at.width, at.height});
    auto* image = go->AddComponent<ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    go->AddComponent<kit::IconSprite>()->SetIcon(icon);
    return image;
}

// Lays each region's owner colour over its painted land. The region's own image carries the
// colour the campaign gives it (and the pressed look of a tap) but draws nothing; here every
// part of its land is given that colour mixed over the part's ground at the tint's share, as
// an opaque colour: the land shows through the owner's colour, and the software renderer
// fills it without a blend.
class LandPaint : public engine::Component {
public:
    struct Part {
        engine::Ref<ui::Image> image;
        Color ground;
    };
    struct Land {
        engine::Ref<ui::Image> owner;  // the region's image
        std::vector<Part> parts;
        Color shown{-1, -1, -1, -1};
    };
    std::vector<Land> lands;

    void LateUpdate() override {
        for (Land& land : lands) {
            if (!land.owner) continue;
            const Color c = land.owner->DrawnColor();
            if (c.r == land.shown.r && c.g == land.shown.g && c.b == land.shown.b) continue;
            land.shown = c;
            for (Part& part : land.parts)
                if (part.image) part.image->color = TintOver({c.r, c.g, c.b, kTintAlpha}, part.ground);
        }
    }
};

// Each realm's capital, marked once the mission has given the regions their owners: the most
// populous region of each owner that has a realm (the player and the rivals), the first by id
// on a tie. A capital stays where it was founded when its region changes hands.
class Capitals : public engine::Component {
public:
    struct Seat {
        engine::Ref<Region> region;
        engine::Ref<GameObject> castle;
        std::vector<engine::Ref<GameObject>> under;  // the region's glyphs the castle covers
    };
    std::vector<Seat> castles;

    void LateUpdate() override {
        if (decided_) return;
        for (const Seat& c : castles)
            if (c.region && c.region->first) return;  // not yet given its owner and colour
        decided_ = true;
        std::map<int32_t, std::pair<Region*, const Seat*>> seat;
        for (const Seat& c : castles) {
            Region* region = c.region.get();
            if (!region || !c.castle) continue;
            const int32_t owner = region->ownerId();
            if (owner < 0 || owner > 2) continue;  // land of no one has no capital
            auto it = seat.find(owner);
            const bool better = it == seat.end() || region->regionPopulation > it->second.first->regionPopulation ||
                                (region->regionPopulation == it->second.first->regionPopulation &&
                                 region->regionId < it->second.first->regionId);
            if (better) seat[owner] = {region, &c};
        }
        for (const auto& [owner, at] : seat) {
            at.second->castle->SetActive(true);
            for (const engine::Ref<GameObject>& g : at.second->under)
                if (g) g->SetActive(false);
        }
    }

private:
    bool decided_ = false;
};

}  // namespace

Color Tint(Color owner) { return {owner.r, owner.g, owner.b, 0}; }

Color TintOver(Color tint, Color ground) {
    const float a = tint.a;
    return {tint.r * a + ground.r * (1 - a), tint.g * a + ground.g * (1 - a), tint.b * a + ground.b * (1 - a), 1};
}

uint64_t MapSeed(const MapTemplate& map) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : map.name) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

EFactoryType LandOf(const MapTemplate& map, const MapRegion& region) {
    Dice dice(RegionSeed(map, region));
    const float roll = dice.Unit();
    if (roll < 0.40f) return EFactoryType::FOOD;
    if (roll < 0.70f) return EFactoryType::WOOD;
    if (roll < 0.90f) return EFactoryType::IRON;
    return EFactoryType::GOLD;
}

Color GroundColour(EFactoryType land) {
    switch (land) {
        case EFactoryType::WOOD: return kit::Hex("#c9cf9c");
        case EFactoryType::IRON: return kit::Hex("#d6c7aa");
        case EFactoryType::GOLD: return kit::Hex("#e6cf98");
        default: return kit::Hex("#ece0b4");
    }
}

std::string GlyphOf(EFactoryType land) {
    switch (land) {
        case EFactoryType::WOOD: return "map-forest";
        case EFactoryType::IRON:
        case EFactoryType::GOLD: return "map-hills";
        default: return "map-fields";
    }
}

std::map<int32_t, RegionGlyphs> PlaceGlyphs(const MapTemplate& map, const std::map<int32_t, RegionLayout>& layout) {
    // What no glyph may touch: every plaque, and every place a token can stand.
    std::vector<Rect> taken;
    for (const auto& [id, l] : layout) {
        taken.push_back(l.plaque);
        if (l.stacked) taken.push_back(StackRect(l.stack));
        else
            for (const Vec2& p : l.points) taken.push_back(TokenRect(p));
    }
    constexpr float kClear = 6;  // between a glyph and anything it must not touch

    std::map<int32_t, RegionGlyphs> out;
    for (const MapRegion& r : map.regions) {
        const std::vector<Vec2> polygon = Outline(r);
        if (polygon.size() < 3) continue;
        Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi{-lo.x, -lo.y};
        for (const Vec2& p : polygon) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        const Vec2 centre = Centroid(polygon);
        std::vector<Rect> mine;
        bool overCastle = false;  // whether a glyph may stand where the castle would
        const auto clear = [&](const Rect& at, float gap) {
            for (const Rect& t : taken)
                if (Meets(at, t, gap)) return false;
            for (size_t k = overCastle ? 1 : 0; k < mine.size(); ++k)
                if (Meets(at, mine[k], kGlyphSize * 0.6f)) return false;
            return true;
        };
        const auto free = [&](const Rect& at) { return OnLand(polygon, at) && clear(at, kClear); };

        // The castle as near the middle of the land as it can stand: at its full size with room
        // around it where the land has that, else smaller, then closer to the names and tokens;
        // a region too crowded for any of these takes the place its layout kept for a castle.
        RegionGlyphs glyphs;
        struct Try {
            float side, gap, step;
        };
        const Try tries[] = {{kCastleSize, kClear, 8}, {kCastleSize * 0.8f, kClear, 4}, {kCastleRoom, kClear, 4}, {kCastleRoom, 2, 4}};
        for (const Try& t : tries) {
            float best = std::numeric_limits<float>::max();
            for (float y = lo.y; y + t.side <= hi.y; y += t.step)
                for (float x = lo.x; x + t.side <= hi.x; x += t.step) {
                    const Rect at{x, y, t.side, t.side};
                    const float d = std::hypot(x + t.side / 2 - centre.x, y + t.side / 2 - centre.y);
                    if (d < best && OnLand(polygon, at) && clear(at, t.gap)) best = d, glyphs.castle = at;
                }
            if (glyphs.castle.width > 0) break;
        }
        if (const auto kept = layout.find(r.id); glyphs.castle.width <= 0 && kept != layout.end()) glyphs.castle = kept->second.castle;
        if (glyphs.castle.width > 0) mine.push_back(glyphs.castle);

        // Then the land's glyphs, one for about every 150 x 150 of land, at places drawn from
        // the seed among those still free.
        const float area = (hi.x - lo.x) * (hi.y - lo.y) * 0.6f;
        const size_t wanted = std::clamp(static_cast<size_t>(area / (150 * 150)), size_t{1}, size_t{5});
        // A crowded region that has room for none takes one smaller glyph; one with no room
        // beside its castle's place shows its land there (the castle covers those glyphs
        // should the region be a capital).
        Dice dice(RegionSeed(map, r) + 7);
        for (int pass = 0; pass < 4; ++pass) {
            const float side = pass % 2 == 0 ? kGlyphSize : kGlyphSize * 0.72f;
            overCastle = pass >= 2;
            if (!glyphs.glyphs.empty() || (overCastle && mine.empty())) break;
            std::vector<Rect> spots;
            for (float y = lo.y; y + side <= hi.y; y += 8)
                for (float x = lo.x; x + side <= hi.x; x += 8) spots.push_back({x, y, side, side});
            for (size_t i = spots.size(); i > 1; --i) std::swap(spots[i - 1], spots[static_cast<size_t>(dice.Next() % i)]);
            for (const Rect& at : spots) {
                if (glyphs.glyphs.size() >= (side == kGlyphSize ? wanted : 1)) break;
                if (!free(at)) continue;
                glyphs.glyphs.push_back(at);
                mine.push_back(at);
            }
        }
        out[r.id] = std::move(glyphs);
    }
    return out;
}

void AddMapGround(GameObject* root, const MapTemplate& map, const std::map<int32_t, RegionLayout>& layout) {
    const Vec2 size{map.width, map.height > 0 ? map.height : 1320};

    // The ground over the regions' images (which draw nothing): each region's land in its
    // colour, lighter toward the middle as a wash of paint dries, with a few darker blots, and
    // its border; all of it takes the owner's tint.
    std::map<int32_t, Region*> regions;
    for (Region* r : root->GetComponentsInChildren<Region>()) regions[r->regionId] = r;
    GameObject* ground = Pinned(root, "Ground", {0, 0}, size);
    auto* paint = ground->AddComponent<LandPaint>();
    for (const MapRegion& r : map.regions) {
        const std::vector<Vec2> polygon = Outline(r);
        const auto found = regions.find(r.id);
        if (polygon.size() < 3 || found == regions.end() || !found->second->image) continue;
        LandPaint::Land land;
        land.owner = found->second->image.get();
        const Color base = GroundColour(LandOf(map, r));
        Dice dice(RegionSeed(map, r) + 3);
        const Vec2 c = Centroid(polygon);
        const auto part = [&](std::vector<Vec2> shape, Color colour) {
            ui::Image* image = Fill(ground, "Land", std::move(shape), colour, size);
            land.parts.push_back({image, colour});
            return image;
        };
        ui::Image* edge = part(polygon, Shade(base, -0.06f));
        edge->outlineColor = land.owner->outlineColor;
        edge->outlineWidth = land.owner->outlineWidth;
        land.owner->outlineWidth = 0;  // the land draws the border now
        for (float k : {0.7f}) {
            std::vector<Vec2> inner;
            for (const Vec2& p : polygon) inner.push_back(c + (p - c) * (k + dice.Range(-0.05f, 0.05f)));
            part(std::move(inner), Shade(base, 0.06f));
        }
        for (int b = 0; b < 4; ++b) {
            const Vec2 p = polygon[static_cast<size_t>(dice.Next() % polygon.size())];
            const Vec2 at = c + (p - c) * dice.Range(0.2f, 0.55f);
            const float radius = dice.Range(10, 24);
            std::vector<Vec2> blot;
            for (int k = 0; k < 9; ++k) {
                const float a = static_cast<float>(k) / 9 * 6.2831853f;
                const float rr = radius * dice.Range(0.7f, 1.15f);
                blot.push_back({at.x + std::cos(a) * rr, at.y + std::sin(a) * rr * 0.7f});
            }
            part(std::move(blot), Shade(base, -0.05f));
        }
        paint->lands.push_back(std::move(land));
    }

    // The glyphs over the tints: the land's, and the capitals' castles (shown once known).
    GameObject* marks = Pinned(root, "Glyphs", {0, 0}, size);
    const std::map<int32_t, RegionGlyphs> glyphs = PlaceGlyphs(map, layout);
    auto* capitals = marks->AddComponent<Capitals>();
    for (const MapRegion& r : map.regions) {
        const auto it = glyphs.find(r.id);
        if (it == glyphs.end()) continue;
        const std::string icon = GlyphOf(LandOf(map, r));
        const Rect& place = it->second.castle;
        std::vector<engine::Ref<GameObject>> under;
        for (const Rect& at : it->second.glyphs) {
            GameObject* glyph = Glyph(marks, "Glyph", icon, at)->gameObject();
            if (place.width > 0 && Meets(at, place, 0)) under.emplace_back(glyph);
        }
        if (place.width <= 0) continue;
        GameObject* castle = Glyph(marks, "Capital", "map-castle", place)->gameObject();
        castle->SetActive(false);
        if (const auto found = regions.find(r.id); found != regions.end())
            capitals->castles.push_back({found->second, castle, std::move(under)});
    }
}

}  // namespace scenes
