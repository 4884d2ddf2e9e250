/*
 * Keeps an error's reason and member path apart from its message, so that each enclosing level can
 * put itself in front of the path and build the message anew.
 */
#include "engine/json/JsonError.h"

namespace engine::json {

namespace {

std::string Describe(const std::string& reason, const std::string& path) {
    if (path.empty()) return "JSON: " + reason;
    return "JSON member \"" + path + "\": " + reason;
}

// Joins an outer segment to an inner path: "cards" + "[2].level", "player" + "level".
std::string Join(const std::string& outer, const std::string& inner) {
    if (inner.empty()) return outer;
    if (inner.front() == '[') return outer + inner;
    return outer + "." + inner;
}

}  // namespace

// The base is initialised before the members, so Describe reads both strings before they are moved
// from.
JsonError::JsonError(std::string reason, std::string path)
    : std::runtime_error(Describe(reason, path)), reason_(std::move(reason)), path_(std::move(path)) {}

JsonError JsonError::InMember(const std::string& name) const {
    return JsonError(reason_, Join(name, path_));
}

JsonError JsonError::InElement(std::size_t index) const {
    return JsonError(reason_, Join("[" + std::to_string(index) + "]", path_));
}

}  // namespace engine::json
