/*
 * Builds the JSON text of a map by joining strings, key by key in a fixed order. MapText walks the
 * map once and leans on small helpers: Number for coordinates and sizes, Points for point lists,
 * Ints for neighbour ids and Quoted for names. The helpers return finished fragments without a
 * trailing comma, so the caller places the separators.
 */
#include "mapgen/MapWriter.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace mapgen {

namespace {

// Rounds to the nearest tenth and drops the decimal when the result is whole: 12.34 gives "12.3",
// 12.96 gives "13".
std::string Number(float v) {
    char buf[32];
    const double r = std::round(static_cast<double>(v) * 10) / 10;
    if (r == std::floor(r)) std::snprintf(buf, sizeof buf, "%.0f", r);
    else std::snprintf(buf, sizeof buf, "%.1f", r);
    return buf;
}

std::string Points(const std::vector<MapPoint>& points) {
    std::string s = "[";
    for (size_t i = 0; i < points.size(); ++i)
        s += (i ? ", [" : "[") + Number(points[i][0]) + ", " + Number(points[i][1]) + "]";
    return s + "]";
}

std::string Ints(const std::vector<int32_t>& values) {
    std::string s = "[";
    for (size_t i = 0; i < values.size(); ++i) s += (i ? ", " : "") + std::to_string(values[i]);
    return s + "]";
}

// The JSON library adds the quotes and escapes, so a quote or backslash in a name cannot break the
// file.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

}  // namespace

std::string MapText(const MapTemplate& map) {
    std::string s = "{\n";
    s += "    \"name\": " + Quoted(map.name) + ",\n";
    s += "    \"width\": " + Number(map.width) + ",\n";
    s += "    \"height\": " + Number(map.height) + ",\n";
    s += "    \"regions\": [\n";
    for (size_t i = 0; i < map.regions.size(); ++i) {
        const MapRegion& r = map.regions[i];
        s += "        {\n";
        s += "            \"id\": " + std::to_string(r.id) + ",\n";
        s += "            \"name\": " + Quoted(r.name) + ",\n";
        s += "            \"polygon\": " + Points(r.polygon) + ",\n";
        s += "            \"armyPoints\": " + Points(r.armyPoints) + ",\n";
        s += "            \"neighbours\": " + Ints(r.neighbours) + ",\n";
        s += "            \"owner\": " + std::to_string(r.owner) + ",\n";
        s += "            \"population\": " + std::to_string(r.population) + "\n";
        // JSON allows no comma after the last element, so the last region closes without one.
        s += i + 1 < map.regions.size() ? "        },\n" : "        }\n";
    }
    s += "    ],\n";
    s += "    \"rivers\": [";
    for (size_t i = 0; i < map.rivers.size(); ++i) s += (i ? ",\n        " : "\n        ") + Points(map.rivers[i]);
    s += map.rivers.empty() ? "]\n" : "\n    ]\n";
    s += "}\n";
    return s;
}

}  // namespace mapgen
