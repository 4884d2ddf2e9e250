#pragma once
// The documents one check looks at: the nine balance documents (each with the name its faults
// are filed under, the shipped file or the remote key that replaced it) and the map files in
// map-index order.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace balancecheck {

struct Document {
    std::string label;               // "MissionListSO.json", or "example.json[MissionConfig]"
    nlohmann::ordered_json value;    // null when the file could not be read
};

struct Assets {
    std::map<std::string, Document> balance;  // by asset name
    std::vector<Document> maps;               // position = map index
    std::vector<std::pair<std::string, int32_t>> boundEvents;

    // The document of an asset, or an empty object when it could not be read.
    const nlohmann::ordered_json& Doc(const std::string& asset) const;
    const std::string& Label(const std::string& asset) const;
};

}  // namespace balancecheck
