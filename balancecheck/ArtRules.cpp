/*
 * Compares the icon index first with the SVG files on disk and then with the icon ids that events
 * and missions carry. The index comes first because the later checks measure ids against the
 * lengths of its lists, so an index that cannot be read, parsed or taken as an object ends the
 * check with one fault. The balance is read through Assets, so values of a remote document applied
 * earlier are the ones checked.
 */
#include "balancecheck/ArtRules.h"

#include <string>

#include "balancecheck/TypeCheck.h"
#include "engine/files/RegularFile.h"
#include "engine/json/JsonError.h"
#include "engine/json/Tree.h"

namespace balancecheck {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// The length of one list of the index (0 when it has none).
size_t Count(const json& index, const char* list) {
    // A missing list counts as 0 entries, so CheckId then faults an integer id whatever its value,
    // while CheckMapId still passes ids of 0 or less.
    return index.contains(list) && index[list].is_array() ? index[list].size() : 0;
}

// An icon id that must name an entry of `list`.
void CheckId(const json& record, const char* member, const json& index, const char* list, const std::string& at,
             Faults& out) {
    // A record without the member, or with a value that is not an integer, is passed over here.
    if (!record.contains(member) || !record[member].is_number_integer()) return;
    const int64_t id = record[member].get<int64_t>();
    const size_t n = Count(index, list);
    // Ids are positions from 0: with 5 entries, 4 passes, while 5 and -1 are faults.
    if (id < 0 || static_cast<size_t>(id) >= n)
        out.Add(Member(at, member), "no icon " + std::to_string(id) + " in the \"" + list + "\" list of art/icons.json (it has " +
                                        std::to_string(n) + ")");
}

// A mission's markerId or iconId: the mission map draws entry id of `list` (entry 0, the locked
// look, for an id of 0 or less), so an id past the list's end leaves an open mission blank.
void CheckMapId(const json& record, const char* member, const json& index, const char* list, const std::string& at,
                Faults& out) {
    if (!record.contains(member) || !record[member].is_number_integer()) return;
    const int64_t id = record[member].get<int64_t>();
    const size_t n = Count(index, list);
    // Only ids above 0 can fail: with 3 entries, -1, 0 and 2 pass and 3 is a fault.
    if (id > 0 && static_cast<size_t>(id) >= n)
        out.Add(Member(at, member), "no entry " + std::to_string(id) + " in the mission map's \"" + list +
                                        "\" list of art/icons.json (it has " + std::to_string(n) + ", entry 0 the locked look)");
}

}  // namespace

void CheckArtRules(const fs::path& folder, const Assets& assets, Faults& out) {
    std::error_code ec;
    // The error_code overload reports failure without throwing, so a folder that cannot be
    // examined counts as absent.
    if (!fs::is_directory(folder / "art", ec)) return;
    out.File("art/icons.json");
    const engine::files::FileRead read = engine::files::ReadRegularFile((folder / "art" / "icons.json").string());
    if (read.outcome != engine::files::FileRead::Outcome::Read) {
        out.Add("", read.error.empty() ? "cannot be read" : read.error);
        return;
    }
    json index;
    try {
        index = engine::json::Parse(read.bytes);
    } catch (const engine::json::JsonError& e) {
        out.Add("", "not JSON: " + e.reason());
        return;
    }
    if (!index.is_object()) {
        out.Add("", "not a JSON object");
        return;
    }
    for (const auto& [list, ids] : index.items()) {
        // A member that is not a list gets one fault, and the remaining lists are still checked.
        if (!ids.is_array()) {
            out.Add(list, "not a list of icon ids");
            continue;
        }
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string at = list + "[" + std::to_string(i) + "]";
            // The string test has to come first, because get<std::string>() throws on another
            // type.
            if (!ids[i].is_string()) out.Add(at, "not an icon id");
            else if (!fs::is_regular_file(folder / "art" / (ids[i].get<std::string>() + ".svg"), ec))
                out.Add(at, "no art file art/" + ids[i].get<std::string>() + ".svg");
        }
    }

    out.File(assets.Label("EventsConfigSO"));
    const json& events = ListAt(assets.Doc("EventsConfigSO"), "events");
    for (size_t i = 0; i < events.size(); ++i) CheckId(events[i], "iconId", index, "events", Index("", "events", i), out);

    out.File(assets.Label("MissionListSO"));
    const json& missions = ListAt(assets.Doc("MissionListSO"), "mission");
    for (size_t i = 0; i < missions.size(); ++i) {
        const std::string at = Index("", "mission", i);
        CheckMapId(missions[i], "markerId", index, "mapMarkers", at, out);
        CheckMapId(missions[i], "iconId", index, "mapIcons", at, out);
    }
}

}  // namespace balancecheck
