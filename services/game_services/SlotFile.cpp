/*
 * Converts a slot record to JSON text and back, and decides which names may become file names. The
 * bytes travel as Base64, so binary data fits in a JSON string. A parse gives a record or nothing.
 */
#include "services/game_services/SlotFile.h"

#include "engine/crypto/Base64.h"
#include "engine/json/Tree.h"

namespace services {

using engine::json::Json;

std::optional<SlotRecord> ParseSlotFile(const std::string& text) {
    try {
        const Json tree = engine::json::Parse(text);
        if (!tree.is_object()) return std::nullopt;
        const Json* name = engine::json::Find(tree, "name");
        const Json* data = engine::json::Find(tree, "data");
        // Name and bytes are required; the other members keep their defaults when missing or of
        // another type, so a playedTimeMs of 1.5 reads as 0.
        if (!name || !name->is_string() || !data || !data->is_string()) return std::nullopt;
        SlotRecord r;
        r.name = name->get<std::string>();
        if (const Json* d = engine::json::Find(tree, "description"); d && d->is_string()) r.description = d->get<std::string>();
        if (const Json* p = engine::json::Find(tree, "playedTimeMs"); p && p->is_number_integer()) r.playedTimeMs = p->get<int64_t>();
        if (const Json* m = engine::json::Find(tree, "lastModifiedMs"); m && m->is_number_integer()) r.lastModifiedMs = m->get<int64_t>();
        r.data = engine::crypto::Base64Decode(data->get<std::string>());
        return r;
    } catch (const std::exception&) {  // malformed JSON, wrong member types, bad Base64
        return std::nullopt;
    }
}

std::string WriteSlotFile(const SlotRecord& record) {
    Json tree = Json::object();
    tree["name"] = record.name;
    tree["description"] = record.description;
    tree["playedTimeMs"] = record.playedTimeMs;
    tree["lastModifiedMs"] = record.lastModifiedMs;
    tree["data"] = engine::crypto::Base64Encode(record.data);
    return engine::json::Dump(tree, true);
}

bool ValidSlotName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    // Unsigned, because as signed chars the bytes of UTF-8 letters beyond ASCII would be negative,
    // count as below 0x20 and be refused.
    for (const unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20) return false;
    return true;
}

}  // namespace services
