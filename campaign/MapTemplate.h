#pragma once
// A campaign map as stored in assets/maps/*.json: its regions with id, name, outline, three
// army stand points, neighbour links (expected both ways), and the owner and population the
// scene gives them before the mission's settings apply. Points are canvas units of the map
// area (1080 wide), x to the right and y down.
//
// A template becomes a prefab that builds one object per region, each with its Region, a
// hidden "Text" label and the stand points "Army_Poz_1" to "Army_Poz_3"; a decorator given by
// the scene builder adds what the map looks like (the region's polygon image, its label).

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/json/Fields.h"

class Region;
namespace engine {
class GameObject;
}

using MapPoint = std::array<float, 2>;

struct MapRegion {
    int32_t id = 0;
    std::string name;
    std::vector<MapPoint> polygon;
    std::vector<MapPoint> armyPoints;  // slots 1, 2, 3
    std::vector<int32_t> neighbours;   // region ids
    int32_t owner = 0;
    int32_t population = 0;
};
REALMS_KEYED_FIELDS(MapRegion, (id, "id"), (name, "name"), (polygon, "polygon"), (armyPoints, "armyPoints"),
                    (neighbours, "neighbours"), (owner, "owner"), (population, "population"));

struct MapTemplate {
    std::string name;
    float width = 1080;
    float height = 0;
    std::vector<MapRegion> regions;
    // Rivers drawn over the regions, as lines of points; the links they cross are cut but at a ford.
    std::vector<std::vector<MapPoint>> rivers;

    // Adds the looks of one region to its freshly built object.
    using Decorator = std::function<void(engine::GameObject* regionObject, Region* region, const MapRegion& data)>;

    // The template in a file; none (and one error line naming the file) when it cannot be read.
    static std::optional<MapTemplate> Load(const std::filesystem::path& file);
    // The map index a file's name gives ("map_06_kingdom_of_ash.json" is 6); none for a name
    // of another form.
    static std::optional<int32_t> IndexOfFile(const std::string& fileName);
    // assets/maps/*.json by the index in their names: the map index is the position in this
    // list, and a missing or unreadable map is a place without regions (logged), never a shift.
    // Read once per process; later calls copy what was read.
    static std::vector<MapTemplate> LoadShipped();
    // A jittered grid of cols x rows cells that tile the area, linked to the cells they share
    // an edge with; names "Region <id>", owner 0, populations drawn from the seed.
    static MapTemplate Generate(int32_t cols, int32_t rows, uint64_t seed, float width = 1080, float cellHeight = 300);

    // What is wrong with the template: duplicate ids, unknown or one-way neighbour links, a
    // region without three stand points or without an outline. Empty when it is sound.
    std::vector<std::string> Faults() const;

    // Builds "Map_<name>" under the parent, with the regions linked to their neighbours.
    engine::GameObject* Build(engine::GameObject* parent, const Decorator& decorate = {}) const;
    // The same as a prefab (holding its own copy of the template).
    engine::Prefab Prefab(Decorator decorate = {}) const;
};
REALMS_KEYED_FIELDS(MapTemplate, (name, "name"), (width, "width"), (height, "height"), (regions, "regions"),
                    (rivers, "rivers"));
