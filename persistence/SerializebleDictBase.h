#pragma once
// A dictionary from text keys to protected values that serializes as a single text member,
// `json`: the entries as JsonHelper writes a dictionary ("[" LF TAB {"Key":"k","Value":holder}
// ... LF "]"). `dict` is the working copy, rebuilt from `json` whenever it is empty; every Set
// rewrites `json` from the whole dictionary. Keys are written unescaped, so they must not hold
// quotes or backslashes. For settings read and written rarely.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "persistence/JsonHelper.h"

namespace Quarn::Utils::ProjPrefs {

template <class TEncrypt, class TValue>
class SerializebleDictBase {
public:
    // Entries in insertion order, the order `json` lists them in.
    using Dict = std::vector<std::pair<std::string, TEncrypt>>;

    SerializebleDictBase() { HasKey(std::string()); }

    // False for the empty key; prepares `json` and `dict` first.
    bool HasKey(const std::string& key) {
        if (json.empty()) json = Json::JsonHelper::ToJson(Dict{});
        if (dict.empty()) dict = Json::JsonHelper::FromJson<Dict>(json);
        if (key.empty()) return false;
        return Find(key) != dict.end();
    }

    // The value under `key`, or the zero value of a fresh holder (the key is not added).
    TValue Get(const std::string& key) {
        if (HasKey(key)) return Find(key)->second.Get();
        return TEncrypt().Get();
    }

    void Set(const std::string& key, TValue value) {
        if (HasKey(key)) {
            Find(key)->second.Set(std::move(value));
        } else {
            dict.emplace_back(key, TEncrypt(std::move(value)));
        }
        json = Json::JsonHelper::ToJson(dict);
    }

    std::string json;
    Dict dict;  // not serialized

private:
    typename Dict::iterator Find(const std::string& key) {
        return std::find_if(dict.begin(), dict.end(), [&](const auto& entry) { return entry.first == key; });
    }

    REALMS_KEYED_FRIEND_FIELDS(SerializebleDictBase, (json, "json"));
};

}  // namespace Quarn::Utils::ProjPrefs
