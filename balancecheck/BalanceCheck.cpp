#include "balancecheck/BalanceCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "balancecheck/ArtRules.h"
#include "balancecheck/Assets.h"
#include "balancecheck/DocumentRules.h"
#include "balancecheck/MapRules.h"
#include "balancecheck/TypeCheck.h"

namespace balancecheck {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

const json& Assets::Doc(const std::string& asset) const {
    static const json empty = json::object();
    const auto it = balance.find(asset);
    return it != balance.end() && it->second.value.is_object() ? it->second.value : empty;
}

const std::string& Assets::Label(const std::string& asset) const {
    static const std::string none;
    const auto it = balance.find(asset);
    return it == balance.end() ? none : it->second.label;
}

namespace {

// The file's JSON, or a fault and null.
json ReadJson(const fs::path& file, const std::string& label, Faults& out) {
    out.File(label);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.Add("", "cannot read the file");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::parse_error& e) {
        out.Add("", std::string("not JSON: ") + e.what());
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
    if (!target.value.is_object()) target.value = json::object();
    const auto replace = [&](const char* member) {
        target.value[member] = doc[member];
        target.label = label;
    };
    if (asset == "BoostConfigSO") {
        target.value["maxActiveBoost"] = doc.contains("maxActiveBoost") ? doc["maxActiveBoost"] : json(0);
        target.label = label;
        if (HoldsRecords(doc, "boosts")) replace("boosts");
        return;
    }
    if (asset == "ChestConfigSO") {
        if (!HoldsRecords(doc, "chestConfigs")) return;
        replace("chestConfigs");
        target.value["chestDropConfigs"] = doc.contains("chestDropConfigs") ? doc["chestDropConfigs"] : json::array();
        return;
    }
    const char* member = DocumentSpec(asset)->fields.front().name.c_str();
    if (HoldsRecords(doc, member)) replace(member);
}

void LoadRemote(const fs::path& file, Assets& assets, Faults& out) {
    const std::string name = file.filename().string();
    const json remote = ReadJson(file, name, out);
    if (remote.is_null()) return;
    out.File(name);
    if (!remote.is_object()) {
        out.Add("", "a remote configuration is one object of key to document text");
        return;
    }
    for (const auto& [key, value] : remote.items()) {
        const auto& list = AssetsAndKeys();
        const auto it = std::find_if(list.begin(), list.end(), [&key = key](const auto& p) { return p.second == key; });
        if (it == list.end()) {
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
            doc = json::parse(text);
        } catch (const json::parse_error& e) {
            out.File(label);
            out.Add("", std::string("not JSON: ") + e.what());
            continue;
        }
        Faults types;
        types.File(label);
        CheckTypes(doc, *DocumentSpec(it->first), "", types);
        out.Merge(types);
        if (!types.Lines().empty() || !doc.is_object()) continue;  // the game's reader stops at this key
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
        }
        assets.balance[asset] = std::move(doc);
    }

    // Maps in file name order: the map index is the position in this list.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder / "maps", ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        out.File((folder / "maps").string());
        out.Add("", "no map files");
    }
    for (const fs::path& file : files) {
        const std::string label = "maps/" + file.filename().string();
        json map = ReadJson(file, label, out);
        if (map.is_null()) continue;  // the game skips a map it cannot read
        out.File(label);
        Faults types;
        types.File(label);
        CheckTypes(map, MapSpec(), "", types);
        out.Merge(types);
        if (!types.Lines().empty()) continue;
        CheckMapRules(map, out);
        assets.maps.push_back({label, std::move(map)});
    }

    if (!options.remote.empty()) LoadRemote(options.remote, assets, out);
    CheckDocumentRules(assets, out);
    CheckArtRules(folder, assets, out);
    return out.Lines();
}

}  // namespace balancecheck
