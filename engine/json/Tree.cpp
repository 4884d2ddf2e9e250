#include "engine/json/Tree.h"

#include <algorithm>

#include "engine/json/JsonError.h"

namespace engine::json {

namespace {

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 0:
// syntax error ...". Its column is off after a line break, but its byte count is right, so the
// position is recomputed from the byte and only the description after the first ": " is kept.
std::string Describe(std::string_view text, const Json::parse_error& error) {
    std::string_view description = error.what();
    const auto colon = description.find(": ");
    if (colon != std::string_view::npos) description.remove_prefix(colon + 2);

    // error.byte counts from 1 and may point one past the end (unexpected end of input).
    const std::size_t offset = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const std::size_t column = offset - lineStart + 1;

    return "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
           std::to_string(offset) + "): " + std::string(description);
}

}  // namespace

std::optional<std::string> BreaksLimits(std::string_view text, const Limits& limits) {
    if (text.size() > limits.maxBytes)
        return "larger than " + std::to_string(limits.maxBytes) + " bytes (" + std::to_string(text.size()) + ")";
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character cannot end the string
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limits.maxDepth)
                return "nested deeper than " + std::to_string(limits.maxDepth) + " levels at byte " + std::to_string(i);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

Json Parse(std::string_view text, const Limits& limits) {
    if (auto broken = BreaksLimits(text, limits)) throw JsonError(*broken);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        throw JsonError(Describe(text, error));
    }
}

std::string Dump(const Json& tree, bool pretty) {
    return tree.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace engine::json
