/*
 * Reads the documents and maps of an assets folder into one Assets value, checks types and members
 * as they are read, then hands the whole to the rules that compare documents with each other. The
 * order matters: the tutorial copy is taken and checked before the remote document is applied, so
 * it is measured against the shipped maps and rivals, while the document and art rules run last
 * and see the remote values. Faults collects the results, and its File call names the document
 * that the following Add calls belong to.
 */
#include "balancecheck/BalanceCheck.h"

#include <algorithm>
#include <map>

#include "balance/BalanceRanges.h"
#include "balancecheck/ArtRules.h"
#include "balancecheck/Assets.h"
#include "balancecheck/DocumentRules.h"
#include "balancecheck/MapRules.h"
#include "balancecheck/TypeCheck.h"
#include "campaign/MapTemplate.h"
#include "engine/files/RegularFile.h"
#include "engine/json/JsonError.h"
#include "engine/json/Tree.h"
#include "services/remote_config/ConfigDownload.h"

namespace balancecheck {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {
// A balance document or map of the assets folder; the shipped ones are a few hundred kilobytes.
constexpr std::size_t kMaxDocumentBytes = 16 * 1024 * 1024;
}  // namespace

// A value that is not an object, null included, is answered with one shared empty object. It is
// static because a reference to it is returned.
const json& Assets::Doc(const std::string& asset) const {
    static const json empty = json::object();
    const auto it = balance.find(asset);
    return it != balance.end() && it->second.value.is_object() ? it->second.value : empty;
}

// An unknown asset gives an empty label. A document that failed to read still has its own, so
// later faults about its lists are filed under the right name.
const std::string& Assets::Label(const std::string& asset) const {
    static const std::string none;
    const auto it = balance.find(asset);
    return it == balance.end() ? none : it->second.label;
}

namespace {

// The file's JSON, or a fault and null. The bounds are the game's: a document it would refuse
// to read fails here too.
json ReadJson(const fs::path& file, const std::string& label, Faults& out, std::size_t maxBytes = kMaxDocumentBytes) {
    out.File(label);
    engine::files::FileRead read = engine::files::ReadRegularFile(file.string(), maxBytes);
    if (read.outcome == engine::files::FileRead::Outcome::Missing) {
        out.Add("", "cannot read the file");
        return nullptr;
    }
    if (read.outcome == engine::files::FileRead::Outcome::Refused) {
        out.Add("", read.error);
        return nullptr;
    }
    // Parse reports bad text by throwing JsonError. Catching it here turns one bad document into
    // one fault, and the others are still checked.
    try {
        return engine::json::Parse(read.bytes);
    } catch (const engine::json::JsonError& e) {
        out.Add("", "not JSON: " + e.reason());
        return nullptr;
    }
}

// The container's list, as the loader takes it: an array member with at least one record.
bool HoldsRecords(const json& doc, const char* member) {
    const auto it = doc.find(member);
    return it != doc.end() && it->is_array() && !it->empty();
}

// Applies one remote document over an asset the way the balance loader does.
void ApplyRemote(const std::string& asset, const json& doc, const std::string& label, Assets& assets) {
    Document& target = assets.balance[asset];
    // An asset whose shipped file could not be read starts from an empty object, so the remote
    // members have a place to go.
    if (!target.value.is_object()) target.value = json::object();
    const auto replace = [&](const char* member) {
        target.value[member] = doc[member];
        target.label = label;
    };
    if (asset == "BoostConfigSO") {
        // This value is replaced even when the document has no boosts, and a document without it
        // sets 0. The shipped boosts list stays unless the new one holds records.
        target.value["maxActiveBoost"] = doc.contains("maxActiveBoost") ? doc["maxActiveBoost"] : json(0);
        target.label = label;
        if (HoldsRecords(doc, "boosts")) replace("boosts");
        return;
    }
    if (asset == "ChestConfigSO") {
        // Without chest records the whole document is dropped, its chestDropConfigs included. With
        // them both lists change together, and a missing chestDropConfigs becomes an empty list
        // instead of keeping the shipped one.
        if (!HoldsRecords(doc, "chestConfigs")) return;
        replace("chestConfigs");
        target.value["chestDropConfigs"] = doc.contains("chestDropConfigs") ? doc["chestDropConfigs"] : json::array();
        return;
    }
    // The other assets are replaced through the first field of their spec alone, so that field has
    // to be the record list.
    const char* member = DocumentSpec(asset)->fields.front().name.c_str();
    if (HoldsRecords(doc, member)) replace(member);
}

void LoadRemote(const fs::path& file, Assets& assets, Faults& out) {
    const std::string name = file.filename().string();
    const json remote = ReadJson(file, name, out, services::kMaxConfigBytes);
    if (remote.is_null()) return;
    out.File(name);
    if (!remote.is_object()) {
        out.Add("", "a remote configuration is one object of key to document text");
        return;
    }
    for (const auto& [key, value] : remote.items()) {
        const auto& list = AssetsAndKeys();
        // AssetsAndKeys pairs an asset name with its remote key. The init capture is needed
        // because C++17 does not let a lambda capture a structured binding directly.
        const auto it = std::find_if(list.begin(), list.end(), [&key = key](const auto& p) { return p.second == key; });
        if (it == list.end()) {
            // The debug key, matched with exactly this spelling, is the one key outside the list
            // that passes without a fault.
            if (key != "remouteConfig_debug") out.Add(key, "not a key of the balance");
            continue;
        }
        out.File(name);
        if (!value.is_string()) {
            out.Add(key, "the value is the document as text, found " + std::string(value.type_name()));
            continue;
        }
        const std::string text = value.get<std::string>();
        if (text.empty()) continue;  // the asset keeps its shipped values
        const std::string label = name + "[" + key + "]";
        json doc;
        try {
            doc = engine::json::Parse(text);
        } catch (const engine::json::JsonError& e) {
            out.File(label);
            out.Add("", "not JSON: " + e.reason());
            continue;
        }
        // A separate list shows whether this document itself has type faults, since out may
        // already hold faults of others. It is merged into out and then decides whether the
        // document is applied.
        Faults types;
        types.File(label);
        CheckTypes(doc, *DocumentSpec(it->first), "", types);
        out.Merge(types);
        out.File(label);
        CheckMembers(doc, *DocumentSpec(it->first), "", out, false);
        out.File(name);
        if (!types.Lines().empty() || !doc.is_object()) continue;  // the game's reader stops at this key
        // A refused document leaves the asset with the values it had, and the later rules judge
        // those.
        if (const auto refused = BalanceRanges::Refused(doc, key)) {
            out.File(label);
            out.Add("", *refused + ": the game refuses this document");
            continue;
        }
        ApplyRemote(it->first, doc, label, assets);
    }
}

}  // namespace

std::vector<std::string> CheckAssets(const fs::path& folder, const Options& options) {
    Faults out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        out.File(folder.string());
        out.Add("", "no such folder");
        return out.Lines();
    }
    Assets assets;
    assets.boundEvents = options.boundEvents;
    for (const auto& [asset, key] : AssetsAndKeys()) {
        const std::string label = asset + ".json";
        Document doc{label, ReadJson(folder / "balance" / label, label, out)};
        if (!doc.value.is_null()) {
            out.File(label);
            CheckTypes(doc.value, *DocumentSpec(asset), "", out);
            CheckMembers(doc.value, *DocumentSpec(asset), "", out);
        }
        // Stored even when null or with type faults, so that the label is kept. The later rules
        // therefore have to cope with members of the wrong type.
        assets.balance[asset] = std::move(doc);
    }

    // Maps by the number in their file names: the map index is the position in this list, and
    // a missing or unreadable map leaves its place empty (a null document) rather than shifting
    // the later ones, as the game does.
    std::map<int32_t, fs::path> files;
    // With the error_code, a maps folder that cannot be opened gives an empty loop instead of an
    // exception and ends in the "no map files" fault.
    for (const auto& entry : fs::directory_iterator(folder / "maps", ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string label = "maps/" + entry.path().filename().string();
        const auto index = MapTemplate::IndexOfFile(entry.path().filename().string());
        out.File(label);
        if (!index) out.Add("", "not named map_<number>_...: the game skips it");
        else if (!files.emplace(*index, entry.path()).second)
            out.Add("", "a second file for map " + std::to_string(*index) + " (maps/" + files[*index].filename().string() +
                            "); the game skips it");
    }
    if (files.empty()) {
        out.File((folder / "maps").string());
        out.Add("", "no map files");
    } else {
        // std::map is ordered, so its last key is the highest number: files numbered 0 and 3 give
        // four places, and 1 and 2 are reported as missing below.
        assets.maps.resize(static_cast<size_t>(files.rbegin()->first) + 1);
    }
    for (size_t i = 0; i < assets.maps.size(); ++i) {
        const auto it = files.find(static_cast<int32_t>(i));
        if (it == files.end()) {
            assets.maps[i].label = "maps/map_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "_*.json";
            out.File(assets.maps[i].label);
            out.Add("", "map " + std::to_string(i) + " is missing: its place stays empty");
            continue;
        }
        const std::string label = "maps/" + it->second.filename().string();
        assets.maps[i].label = label;
        json map = ReadJson(it->second, label, out);
        if (map.is_null()) continue;  // the game places nothing for a map it cannot read
        out.File(label);
        Faults types;
        types.File(label);
        CheckTypes(map, MapSpec(), "", types);
        out.Merge(types);
        // A map with type faults keeps its null value, so MapConfigs later reports a map config
        // that points at it.
        if (!types.Lines().empty()) continue;
        CheckMembers(map, MapSpec(), "", out);
        CheckMapRules(map, out);
        assets.maps[i].value = std::move(map);
    }

    // The tutorial's mission and map settings, over the campaign's maps and rivals.
    Assets tutorial = assets;
    for (const char* asset : {"MissionListSO", "MapConfigSO"}) {
        const std::string label = "tutorial/" + std::string(asset) + ".json";
        Document doc{label, ReadJson(folder / "tutorial" / (std::string(asset) + ".json"), label, out)};
        if (!doc.value.is_null()) {
            out.File(label);
            CheckTypes(doc.value, *DocumentSpec(asset), "", out);
            CheckMembers(doc.value, *DocumentSpec(asset), "", out);
        }
        tutorial.balance[asset] = std::move(doc);
    }
    // Passing false drops the demand that a rival owning regions has an entry in aiConfigsIndex.
    CheckMissionRules(tutorial, out, false);

    if (!options.remote.empty()) LoadRemote(options.remote, assets, out);
    CheckDocumentRules(assets, out);
    CheckArtRules(folder, assets, out);
    return out.Lines();
}

}  // namespace balancecheck
