#pragma once

// JSON trees: parsing, writing, and reading members of a parsed object.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

// Objects keep their members in the order they were read or added, so a record's members come
// out in declaration order and a document is written back as it was read.
using Json = nlohmann::ordered_json;

// Parses one JSON document. Malformed text raises JsonError naming the line and column (both from
// 1, the column in bytes) and the byte offset (from 0) of the fault.
Json Parse(std::string_view text);

// Writes a tree: compact (no white space at all) or indented by four spaces. Text that is not
// valid UTF-8 is written with U+FFFD in place of the bad bytes rather than failing a save.
std::string Dump(const Json& tree, bool pretty = false);

// The member `key` of an object, or nullptr when the tree is not an object or has no such member.
const Json* Find(const Json& object, std::string_view key);

}  // namespace engine::json
