#pragma once

// JSON trees: parsing, writing, and reading members of a parsed object.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

// Objects keep their members in the order they were read or added, so a record's members come
// out in declaration order and a document is written back as it was read.
using Json = nlohmann::ordered_json;

// What a document from outside (a download, a file in the data folder, a save) may be. Deep
// nesting is refused before any tree is built: copying or comparing a tree recurses once per
// level, so a few kilobytes of brackets would otherwise overflow the stack. No document of the
// game comes near these bounds.
struct Limits {
    std::size_t maxBytes = 16 * 1024 * 1024;
    int maxDepth = 64;
};

// One line naming what breaks the limits ("nested deeper than 64 levels at byte 64"), or nothing
// when the text keeps them. Only brackets outside strings count; the text need not be valid JSON.
std::optional<std::string> BreaksLimits(std::string_view text, const Limits& limits = {});

// Parses one JSON document. Malformed text raises JsonError naming the line and column (both from
// 1, the column in bytes) and the byte offset (from 0) of the fault; text that breaks `limits`
// raises JsonError with the line of BreaksLimits, before anything is parsed.
Json Parse(std::string_view text, const Limits& limits = {});

// Writes a tree: compact (no white space at all) or indented by four spaces. Text that is not
// valid UTF-8 is written with U+FFFD in place of the bad bytes rather than failing a save.
std::string Dump(const Json& tree, bool pretty = false);

// The member `key` of an object, or nullptr when the tree is not an object or has no such member.
const Json* Find(const Json& object, std::string_view key);

}  // namespace engine::json
