/*
 * Makes place names by drawing one part from each of two tables and joining them, until a name
 * comes up that this object has not given yet. The random source and the set of used names live in
 * the object, so each call depends on the calls before it.
 */
#include "mapgen/RegionNames.h"

#include <array>
#include <string_view>

namespace mapgen {

namespace {
// Draws pick by position, so adding, removing or reordering entries here or in kEnding changes the
// names a seed gives.
constexpr std::array<std::string_view, 48> kFirst = {
    "Ash",   "Black", "Bram",  "Bright", "Crow",  "Dun",   "Elder", "Fair",  "Fern",  "Frost", "Glen",  "Gold",
    "Grey",  "Hart",  "Hawk",  "High",   "Holly", "Iron",  "King",  "Lark",  "Long",  "Marsh", "Mill",  "Moss",
    "North", "Oak",   "Raven", "Red",    "Rook",  "Rose",  "Salt",  "Shep",  "Silver", "Stag", "Stone", "Storm",
    "Thorn", "Wolf",  "Wyvern", "Yew",   "Amber", "Bar",   "Cold",  "Drake", "East",  "Hol",   "Kel",   "West"};
constexpr std::array<std::string_view, 32> kEnding = {
    "ford",  "moor",  "holt",  "wick",   "dale",  "stead", "bury",  "field", "mere",  "hall",  "gate",
    "wood",  "brook", "haven", "crag",   "fell",  "ley",   "marsh", "ridge", "stow",  "thorpe", "watch",
    "keep",  "mouth", "combe", "barrow", "shire", "hollow", "cross", "worth", "by",    "hurst"};

std::string Capitalised(std::string_view first, std::string_view ending) {
    std::string name(first);
    // "Stonestead", not "Stonesstead"; "Ashhall" reads as "Ashall".
    if (!name.empty() && !ending.empty() && name.back() == ending.front()) name.pop_back();
    name += ending;
    return name;
}
}  // namespace

std::string RegionNames::Next() {
    for (;;) {
        const auto a = static_cast<size_t>(rand_.Next(static_cast<int32_t>(kFirst.size())));
        const auto b = static_cast<size_t>(rand_.Next(static_cast<int32_t>(kEnding.size())));
        std::string name = Capitalised(kFirst[a], kEnding[b]);
        // A repeat makes insert report false and the loop draws again; it can end only while
        // unused names remain, at most 48 * 32 = 1536.
        if (used_.insert(name).second) return name;
    }
}

}  // namespace mapgen
