#pragma once
// The balance validator behind `realms check-balance`: it reads the nine balance documents, the
// maps and the tutorial's mission and map settings of an assets folder (optionally with a
// remote configuration document applied over them the way the game applies one) and lists
// every fault it finds, one line each, naming the file and the JSON path:
//
//     MissionListSO.json: mission[3].missions[0].types: unknown target kind 42
//
// It checks member types (enumerations by name or by number), members left out (the reader
// would fill them with 0: a mission without its year limit is lost at once), targets no play
// meets within the year limit or every start meets (negative ones, a takeover other than 1),
// references between records
// (map configs, maps, rival settings, event ids, a card config for every army kind used in
// decks, prices or chests), the lengths of card grades, ranges of weights and chances, and the
// maps (unique ids, links both ways, every region reachable, named when it is not, stand
// points inside their region, outlines that do not cross themselves). The map index is the
// number in a map file's name, so a missing map is named as a gap and shifts nothing.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace balancecheck {

struct Options {
    // The event ids the campaign scene gives its event classes, with the class names, so that
    // every bound id is checked to have its record.
    std::vector<std::pair<std::string, int32_t>> boundEvents;
    // A remote configuration document (one object of key to document text) to apply over the
    // folder's documents before checking; empty for none.
    std::filesystem::path remote;
};

// The faults of the assets folder (its balance/ and maps/ folders); empty when it passes.
std::vector<std::string> CheckAssets(const std::filesystem::path& assetsFolder, const Options& options);

}  // namespace balancecheck
