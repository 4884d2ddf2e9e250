/*
 * Reads map templates from JSON or generates them as a grid, checks them, and turns them into
 * linked region objects. LoadShipped scans the folder, takes each map's index from IndexOfFile,
 * parses with Load and caches the list under a lock. Generate builds a template from a seed
 * without touching a file. Build works in two passes, objects first and neighbour links second,
 * and Prefab wraps it around a copy of the template. Faults only reports: neither Load nor Build
 * calls it.
 */
#include "campaign/MapTemplate.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "balance/AssetsFolder.h"
#include "campaign/Region.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/Serializer.h"

namespace fs = std::filesystem;

std::optional<MapTemplate> MapTemplate::Load(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("[MapTemplate] " + file.string() + " not found");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // A text that does not parse costs only its own map: the error is logged and LoadShipped goes
    // on with the next file.
    try {
        return engine::json::FromJson<MapTemplate>(text.str());
    } catch (const engine::json::JsonError& e) {
        engine::Debug::LogError("[MapTemplate] " + file.string() + " skipped: " + e.what());
        return std::nullopt;
    }
}

std::optional<int32_t> MapTemplate::IndexOfFile(const std::string& fileName) {
    // "map_06_kingdom_of_ash.json" is map 6.
    static constexpr std::string_view prefix = "map_";
    if (fileName.rfind(prefix, 0) != 0) return std::nullopt;
    size_t end = prefix.size();
    int64_t n = 0;
    // At most six digits are read, so n stays within 999999 and fits the int32_t returned. The
    // cast matters because isdigit is undefined for negative char values.
    while (end < fileName.size() && end - prefix.size() < 6 && std::isdigit(static_cast<unsigned char>(fileName[end])))
        n = n * 10 + (fileName[end++] - '0');
    // Refuses a name without digits, one that ends right after them, and a seventh digit, because
    // the number must be followed by '_' or '.'.
    if (end == prefix.size() || end >= fileName.size() || (fileName[end] != '_' && fileName[end] != '.')) return std::nullopt;
    return static_cast<int32_t>(n);
}

std::vector<MapTemplate> MapTemplate::LoadShipped() {
    // The shipped maps never change while the game runs: each folder is read and parsed once.
    static std::mutex mutex;
    static std::map<fs::path, std::vector<MapTemplate>> parsed;
    const fs::path folder = AssetsFolder() / "maps";
    // Held while reading and parsing too, so a second caller waits and then finds the cached list
    // instead of parsing again.
    std::lock_guard lock(mutex);
    if (auto it = parsed.find(folder); it != parsed.end()) return it->second;
    // Ordered by index, so the last key is the highest one and gives the length of the list below.
    std::map<int32_t, fs::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the result is an empty list.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        const auto index = IndexOfFile(entry.path().filename().string());
        if (!index) {
            engine::Debug::LogError("[MapTemplate] " + entry.path().string() + " skipped: not named map_<number>_...");
        } else if (!files.emplace(*index, entry.path()).second) {
            // emplace kept the file met first. Directory order is unspecified, so nothing may
            // depend on which of two files with one number is used.
            engine::Debug::LogError("[MapTemplate] " + entry.path().string() + " skipped: map " + std::to_string(*index) +
                                    " is " + files[*index].string());
        }
    }
    // A missing or unreadable map leaves its place empty, so the later maps keep their index.
    std::vector<MapTemplate> maps(files.empty() ? 0 : static_cast<size_t>(files.rbegin()->first) + 1);
    // With files 0, 1 and 4 the list has five places, and 2 and 3 stay default templates without
    // regions.
    for (const auto& [index, file] : files)
        if (auto m = Load(file)) maps[static_cast<size_t>(index)] = std::move(*m);
    // Reports only indexes that have no file; a file that failed to parse was already logged by
    // Load.
    for (size_t i = 0; i < maps.size(); ++i)
        if (!files.count(static_cast<int32_t>(i)))
            engine::Debug::LogError("[MapTemplate] map " + std::to_string(i) + " is missing: no file map_" +
                                    (i < 10 ? "0" : "") + std::to_string(i) + "_*.json");
    // An empty result is not cached, so the next call looks in the folder again.
    if (!maps.empty()) parsed.emplace(folder, maps);
    return maps;
}

// Needs cols and rows of at least 1. The seed fixes the map through the order of the draws
// (corners, edges across, edges down, then populations), so adding or moving a draw changes
// everything drawn after it.
MapTemplate MapTemplate::Generate(int32_t cols, int32_t rows, uint64_t seed, float width, float cellHeight) {
    engine::RandomSource rand(seed);
    const float cw = width / static_cast<float>(cols);
    const float ch = cellHeight;
    const auto jitter = [&](float span) { return rand.Range(-span, span); };
    // The grids are stored row by row, and stride is the number of items in one row: cols + 1 for
    // corner and down, but cols for across.
    const auto at = [](auto& grid, int32_t i, int32_t j, int32_t stride) -> MapPoint& {
        return grid[static_cast<size_t>(j * stride + i)];
    };

    // Corners, shared by up to four cells; the outer ones stay on the border.
    std::vector<MapPoint> corner(static_cast<size_t>((cols + 1) * (rows + 1)));
    for (int32_t j = 0; j <= rows; ++j)
        for (int32_t i = 0; i <= cols; ++i) {
            const bool inner = i > 0 && i < cols && j > 0 && j < rows;
            // A corner moves by at most 18% of a cell each way. With four columns on 1080 the cell
            // is 270 wide and the shift at most 48.6, so two corners side by side stay at least
            // 172.8 apart in x and cannot swap places.
            at(corner, i, j, cols + 1) = {i * cw + (inner ? jitter(cw * 0.18f) : 0), j * ch + (inner ? jitter(ch * 0.18f) : 0)};
        }
    // A bent point in the middle of every edge, shared by the two cells on either side.
    std::vector<MapPoint> across(static_cast<size_t>(cols * (rows + 1)));  // edges along x
    for (int32_t j = 0; j <= rows; ++j)
        for (int32_t i = 0; i < cols; ++i) {
            const MapPoint& a = at(corner, i, j, cols + 1);
            const MapPoint& b = at(corner, i + 1, j, cols + 1);
            const bool inner = j > 0 && j < rows;
            // Bends along y only; the edges on the top and bottom border stay straight, so the map
            // keeps its rectangle.
            at(across, i, j, cols) = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + (inner ? jitter(ch * 0.12f) : 0)};
        }
    std::vector<MapPoint> down(static_cast<size_t>((cols + 1) * rows));  // edges along y
    for (int32_t j = 0; j < rows; ++j)
        for (int32_t i = 0; i <= cols; ++i) {
            const MapPoint& a = at(corner, i, j, cols + 1);
            const MapPoint& b = at(corner, i, j + 1, cols + 1);
            const bool inner = i > 0 && i < cols;
            at(down, i, j, cols + 1) = {(a[0] + b[0]) / 2 + (inner ? jitter(cw * 0.12f) : 0), (a[1] + b[1]) / 2};
        }

    MapTemplate map;
    map.name = "Generated " + std::to_string(cols) + "x" + std::to_string(rows);
    map.width = width;
    map.height = ch * static_cast<float>(rows);
    // Ids start at 1 and run row by row: with four columns, the cell at i = 2, j = 1 gets 1 * 4 +
    // 2 + 1 = 7.
    const auto idOf = [cols](int32_t i, int32_t j) { return j * cols + i + 1; };
    for (int32_t j = 0; j < rows; ++j)
        for (int32_t i = 0; i < cols; ++i) {
            MapRegion r;
            r.id = idOf(i, j);
            r.name = "Region " + std::to_string(r.id);
            // Eight points, clockwise on screen from the top left corner. Adjacent cells read the
            // same corners and bends, so their outlines meet without gap or overlap.
            r.polygon = {at(corner, i, j, cols + 1),     at(across, i, j, cols),     at(corner, i + 1, j, cols + 1),
                         at(down, i + 1, j, cols + 1),   at(corner, i + 1, j + 1, cols + 1),
                         at(across, i, j + 1, cols),     at(corner, i, j + 1, cols + 1), at(down, i, j, cols + 1)};
            float cx = 0, cy = 0;
            for (const MapPoint& p : r.polygon) {
                cx += p[0];
                cy += p[1];
            }
            cx /= static_cast<float>(r.polygon.size());
            cy /= static_cast<float>(r.polygon.size());
            const float dx = cw * 0.2f;
            // Slots 1 to 3 from left to right, a fifth of a cell apart and slightly below the mean
            // of the outline points.
            r.armyPoints = {{cx - dx, cy + ch * 0.12f}, {cx, cy + ch * 0.12f}, {cx + dx, cy + ch * 0.12f}};
            // Cells on the border skip the missing side. Each link is also added from the other
            // cell, which gives the two-way links Faults asks for.
            if (j > 0) r.neighbours.push_back(idOf(i, j - 1));
            if (i + 1 < cols) r.neighbours.push_back(idOf(i + 1, j));
            if (j + 1 < rows) r.neighbours.push_back(idOf(i, j + 1));
            if (i > 0) r.neighbours.push_back(idOf(i - 1, j));
            r.owner = 0;
            r.population = 1000 * rand.Range(5, 41);
            map.regions.push_back(std::move(r));
        }
    return map;
}

std::vector<std::string> MapTemplate::Faults() const {
    std::vector<std::string> faults;
    std::map<int32_t, const MapRegion*> byId;
    // The first region with an id stays in the table, so the neighbour checks below look at that
    // one.
    for (const MapRegion& r : regions)
        if (!byId.emplace(r.id, &r).second) faults.push_back("region id " + std::to_string(r.id) + " is used twice");
    for (const MapRegion& r : regions) {
        const std::string who = "region " + std::to_string(r.id);
        if (r.armyPoints.size() != 3) faults.push_back(who + " has " + std::to_string(r.armyPoints.size()) + " stand points, not 3");
        if (r.polygon.size() < 3) faults.push_back(who + " has no outline");
        for (int32_t n : r.neighbours) {
            const auto it = byId.find(n);
            if (it == byId.end()) {
                faults.push_back(who + " lists unknown neighbour " + std::to_string(n));
            } else if (std::find(it->second->neighbours.begin(), it->second->neighbours.end(), r.id) ==
                       it->second->neighbours.end()) {
                faults.push_back(who + " lists " + std::to_string(n) + ", which does not list it back");
            }
        }
    }
    return faults;
}

engine::GameObject* MapTemplate::Build(engine::GameObject* parent, const Decorator& decorate) const {
    engine::GameObject* root = engine::GameObject::Create("Map_" + name, parent);
    std::map<int32_t, Region*> byId;
    for (const MapRegion& data : regions) {
        float cx = 0, cy = 0;
        for (const MapPoint& p : data.polygon) {
            cx += p[0];
            cy += p[1];
        }
        // A region without an outline keeps its centre at 0, 0 instead of dividing by zero.
        if (!data.polygon.empty()) {
            cx /= static_cast<float>(data.polygon.size());
            cy /= static_cast<float>(data.polygon.size());
        }
        engine::GameObject* go = engine::GameObject::Create("Region_" + std::to_string(data.id), root);
        go->localPosition = {cx, cy};
        engine::GameObject::Create("Text", go);
        // All three point objects are made even when the data has fewer; one without data keeps
        // its default position. Stand points are stored in map units and become offsets from the
        // region: x 300 with a centre at 250 gives 50.
        for (size_t k = 0; k < 3; ++k) {
            engine::GameObject* point = engine::GameObject::Create("Army_Poz_" + std::to_string(k + 1), go);
            if (k < data.armyPoints.size()) point->localPosition = {data.armyPoints[k][0] - cx, data.armyPoints[k][1] - cy};
        }
        Region* region = go->AddComponent<Region>();
        region->regionName = data.name;
        region->regionId = data.id;
        region->regionPopulation = data.population;
        region->_ownerId = data.owner;
        byId[data.id] = region;
        // Runs when the region's own fields are set but before any neighbour links exist, so a
        // decorator must not rely on them.
        if (decorate) decorate(go, region, data);
    }
    // A second pass, because a region may name a neighbour that is built after it. Unknown ids are
    // skipped without a message.
    for (const MapRegion& data : regions) {
        Region* region = byId[data.id];
        for (int32_t n : data.neighbours) {
            const auto it = byId.find(n);
            if (it != byId.end()) region->neigborRegions.emplace_back(it->second);
        }
    }
    return root;
}

// Captures the template by value, so the prefab may outlive the one it was made from.
engine::Prefab MapTemplate::Prefab(Decorator decorate) const {
    return [copy = *this, decorate = std::move(decorate)](engine::GameObject* parent) {
        return copy.Build(parent, decorate);
    };
}
