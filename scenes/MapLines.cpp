#include "scenes/MapLines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "campaign/Region.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/MapPrefab.h"
#include "scenes/kit/Theme.h"
#include "ui/campaign_screen/OwerideCanvasLayers.h"

namespace scenes {

using engine::Vec2;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Points of the map files are rounded to a tenth: the same corner of two outlines is the
// same key.
using Key = std::pair<long, long>;
Key KeyOf(Vec2 p) { return {std::lround(p.x * 10), std::lround(p.y * 10)}; }
Vec2 PointOf(Key k) { return {k.first / 10.0f, k.second / 10.0f}; }
using Edge = std::pair<Key, Key>;
Edge EdgeOf(Key a, Key b) { return a < b ? Edge{a, b} : Edge{b, a}; }

// Joins edges into lines that run on through points where only two of them meet.
std::vector<std::vector<Vec2>> Chains(const std::vector<Edge>& edges) {
    std::map<Key, std::vector<size_t>> at;
    for (size_t i = 0; i < edges.size(); ++i) {
        at[edges[i].first].push_back(i);
        at[edges[i].second].push_back(i);
    }
    std::vector<bool> used(edges.size(), false);
    std::vector<std::vector<Vec2>> lines;
    const auto walk = [&](size_t start, Key from) {
        std::vector<Vec2> line{PointOf(from)};
        size_t e = start;
        Key here = from;
        while (true) {
            used[e] = true;
            here = edges[e].first == here ? edges[e].second : edges[e].first;
            line.push_back(PointOf(here));
            const auto& next = at[here];
            if (next.size() != 2) break;
            const size_t n = next[0] == e ? next[1] : next[0];
            if (used[n]) break;
            e = n;
        }
        lines.push_back(std::move(line));
    };
    // Open lines from their ends first, then the closed rings left over.
    for (const auto& [k, list] : at)
        if (list.size() != 2)
            for (size_t e : list)
                if (!used[e]) walk(e, k);
    for (size_t e = 0; e < edges.size(); ++e)
        if (!used[e]) walk(e, edges[e].first);
    return lines;
}

// A line drawn as the outline of a ring that runs out along it and back.
std::vector<Vec2> Ring(const std::vector<Vec2>& line) {
    std::vector<Vec2> ring = line;
    for (size_t i = line.size(); i-- > 1;)
        if (i < line.size() - 1) ring.push_back(line[i]);
    return ring;
}

// A ridge: the border bent into teeth, like hills drawn on a chart.
std::vector<Vec2> Teeth(const std::vector<Vec2>& line) {
    std::vector<Vec2> out;
    bool up = true;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 a = line[i], b = line[i + 1];
        const Vec2 d = b - a;
        const float len = std::hypot(d.x, d.y);
        if (len <= 0) continue;
        const Vec2 n{-d.y / len * 7, d.x / len * 7};
        const int steps = std::max(1, static_cast<int>(len / 14));
        for (int s = 0; s < steps; ++s) {
            const Vec2 p = a + d * (static_cast<float>(s) / steps);
            out.push_back(s == 0 && i == 0 ? p : p + (up ? n : n * -1.0f));
            up = !up;
        }
    }
    out.push_back(line.back());
    return out;
}

GameObject* Stroke(GameObject* parent, const std::string& name, std::vector<Vec2> points, engine::Color color, float width,
                   engine::Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = ui::RectTransform::Ensure(go);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = size;
    auto* image = go->AddComponent<ui::Image>();
    image->polygon = std::move(points);
    image->color = engine::Color::Clear();
    image->outlineColor = color;
    image->outlineWidth = width;
    image->raycastTarget = false;
    return go;
}

GameObject* Group(GameObject* parent, const std::string& name, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = ui::RectTransform::Ensure(go);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = size;
    return go;
}

// The player's realm ringed in gold: every border between one of the player's regions and
// land of another owner, or the sea. Redrawn when the realm changes, never otherwise.
class RealmBorder : public engine::Component {
public:
    // Each outline edge of the map with the regions on its sides (one for a shore).
    std::vector<std::pair<Edge, std::vector<int32_t>>> edges;
    std::map<int32_t, engine::Ref<Region>> regions;
    Vec2 size;

    void LateUpdate() override {
        std::set<int32_t> realm;
        for (const auto& [id, region] : regions)
            if (region && region->ownerId() == 0) realm.insert(id);
        if (realm == shown_ && drawn_) return;
        shown_ = realm;
        drawn_ = true;
        for (GameObject* child : gameObject()->children()) GameObject::Destroy(child);
        std::vector<Edge> rim;
        for (const auto& [edge, ids] : edges) {
            const bool first = realm.count(ids[0]) > 0, second = ids.size() > 1 && realm.count(ids[1]) > 0;
            if (first != second) rim.push_back(edge);
        }
        for (const auto& line : Chains(rim)) {
            const bool closed = line.size() > 2 && line.front().x == line.back().x && line.front().y == line.back().y;
            std::vector<Vec2> points = closed ? std::vector<Vec2>(line.begin(), line.end() - 1) : Ring(line);
            Stroke(gameObject(), "RealmEdge", points, kit::Hex("#3a2e22"), 10, size);
            Stroke(gameObject(), "Realm", std::move(points), kit::Hex("#f6d77a"), 5, size);
        }
    }

private:
    std::set<int32_t> shown_;
    bool drawn_ = false;
};

// Every outline edge of the map with the ids of the regions on its sides.
std::map<Edge, std::vector<int32_t>> EdgeOwners(const MapTemplate& map) {
    std::map<Edge, std::vector<int32_t>> owners;
    for (const MapRegion& r : map.regions)
        for (size_t i = 0; i < r.polygon.size(); ++i) {
            const MapPoint& a = r.polygon[i];
            const MapPoint& b = r.polygon[(i + 1) % r.polygon.size()];
            owners[EdgeOf(KeyOf({a[0], a[1]}), KeyOf({b[0], b[1]}))].push_back(r.id);
        }
    return owners;
}

}  // namespace

MapBorders FindBorders(const MapTemplate& map) {
    const std::map<Edge, std::vector<int32_t>> owners = EdgeOwners(map);
    std::set<Edge> river;
    for (const auto& line : map.rivers)
        for (size_t i = 0; i + 1 < line.size(); ++i)
            river.insert(EdgeOf(KeyOf({line[i][0], line[i][1]}), KeyOf({line[i + 1][0], line[i + 1][1]})));
    std::map<int32_t, std::set<int32_t>> links;
    for (const MapRegion& r : map.regions) links[r.id].insert(r.neighbours.begin(), r.neighbours.end());

    struct Pair {
        std::vector<Edge> onRiver, dry;
    };
    std::map<std::pair<int32_t, int32_t>, Pair> pairs;
    std::vector<Edge> coast;
    for (const auto& [edge, ids] : owners) {
        if (ids.size() == 1) {
            coast.push_back(edge);
            continue;
        }
        Pair& p = pairs[{std::min(ids[0], ids[1]), std::max(ids[0], ids[1])}];
        (river.count(edge) ? p.onRiver : p.dry).push_back(edge);
    }

    MapBorders out;
    out.coast = Chains(coast);
    std::vector<Edge> ridges;
    for (const auto& [ids, p] : pairs) {
        const bool linked = links[ids.first].count(ids.second) || links[ids.second].count(ids.first);
        if (linked) {
            // The link crosses the river at the middle of its longest stretch.
            if (p.onRiver.empty() || !p.dry.empty()) continue;
            const Edge* longest = &p.onRiver.front();
            float best = -1;
            for (const Edge& e : p.onRiver) {
                const Vec2 d = PointOf(e.second) - PointOf(e.first);
                if (std::hypot(d.x, d.y) > best) best = std::hypot(d.x, d.y), longest = &e;
            }
            out.fords.push_back((PointOf(longest->first) + PointOf(longest->second)) * 0.5f);
            continue;
        }
        ++out.closedBorders;
        ridges.insert(ridges.end(), p.dry.begin(), p.dry.end());
    }
    out.ridges = Chains(ridges);
    return out;
}

void AddMapLines(GameObject* root, const MapTemplate& map) {
    const Vec2 size{map.width, map.height > 0 ? map.height : 1320};
    const MapBorders borders = FindBorders(map);

    // The shore under the regions: shallows, then sand; the land's fills cover the inner half.
    // Every line is opaque, which the software renderer draws far faster than a blend.
    GameObject* shore = Group(root, "Shore", size);
    shore->SetAsFirstSibling();
    for (const auto& line : borders.coast) {
        const bool closed = line.size() > 2 && line.front().x == line.back().x && line.front().y == line.back().y;
        std::vector<Vec2> points = closed ? std::vector<Vec2>(line.begin(), line.end() - 1) : Ring(line);
        Stroke(shore, "Shallows", points, kit::Hex("#a9c6c8"), 32, size);
        Stroke(shore, "Sand", std::move(points), kit::Hex("#e8d7a6"), 16, size);
    }

    // Over the regions: rivers with their banks, fords, ridges.
    GameObject* lines = Group(root, "Borders", size);
    lines->AddComponent<engine::ui::Canvas>()->worldSpace = true;
    lines->AddComponent<OwerideCanvasLayers>(kMapLinesOrder);
    for (const auto& river : map.rivers) {
        std::vector<Vec2> line;
        for (const MapPoint& p : river) line.push_back({p[0], p[1]});
        if (line.size() < 2) continue;
        Stroke(lines, "RiverBank", Ring(line), kit::Hex("#d9e6e2"), 20, size);
        Stroke(lines, "River", Ring(line), kit::Hex("#3f7fa6"), 11, size);
    }
    for (const Vec2& f : borders.fords) {
        // Stepping stones across the water.
        for (float dx : {-9.0f, 0.0f, 9.0f}) {
            GameObject* stone = Group(lines, "Ford", {12, 12});
            ui::RectTransform::Of(stone)->anchoredPosition = {f.x + dx - 6, f.y - 6 + (dx == 0 ? 3.0f : -2.0f)};
            auto* image = stone->AddComponent<ui::Image>();
            image->color = kit::Hex("#efe2c4");
            image->cornerRadius = 6;
            image->outlineColor = kit::Hex("#5b4632");
            image->outlineWidth = 2;
            image->raycastTarget = false;
        }
    }
    for (const auto& ridge : borders.ridges)
        if (ridge.size() >= 2) Stroke(lines, "Ridge", Ring(Teeth(ridge)), kit::Hex("#5b4632"), 5, size);

    auto* realm = Group(lines, "Realm", size)->AddComponent<RealmBorder>();
    for (auto& [edge, ids] : EdgeOwners(map)) realm->edges.emplace_back(edge, ids);
    for (Region* r : root->GetComponentsInChildren<Region>()) realm->regions[r->regionId] = r;
    realm->size = size;
}

}  // namespace scenes
