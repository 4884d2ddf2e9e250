#pragma once

// The engine's field serializer: a record to one compact JSON object and back.
//
// Writing. A record becomes an object whose members are its declared fields in declared order
// (see Fields.h); nested records are objects; std::vector, std::list and std::array are arrays;
// std::map<std::string, T> is an object; enumerations are their integer values; bool is true or
// false; integers of every width are exact; a float is written in the shortest form that reads
// back to the same float (0.1f as 0.1); a double as a double. NaN and infinities are written as
// null (JSON has no such numbers) and read back as NaN.
//
// Reading overwrites (FromJsonOverwrite, FromTree):
//   - a member present in the text replaces the field's value; a field without a member keeps
//     its value; members without a field are ignored;
//   - nested records are overwritten the same way, member by member;
//   - lists, arrays and maps are replaced as a whole, each element read into a freshly
//     default-constructed value; a std::array takes fresh values past the end of a shorter
//     JSON array and rejects a longer one;
//   - null empties a list or map (a std::array becomes all fresh values) and resets a nested
//     record to a default-constructed one;
//   - an enumeration reads any integer, known value or not (which is why enumerations must have
//     a fixed underlying type: enum class ArmiesType : int32_t); one with a name table
//     (EnumNames.h) also reads a member's exact name, and an unknown name logs one line and
//     leaves the field as it was;
//   - an integer field accepts a whole number written as 3.0 or 1e2; a number outside the
//     field's range is an error;
//   - a member of the wrong type raises JsonError naming the member path ("cards[2].level").
// After an error the record may be partly overwritten: members before the faulty one are applied
// (a list is either replaced whole or left as it was).
// The root of the text must be an object when the target is a record.

#include <string>
#include <string_view>

#include "engine/json/Fields.h"
#include "engine/json/JsonError.h"
#include "engine/json/Tree.h"
#include "engine/json/detail/Codec.h"

namespace engine::json {

// The value as a tree: for a record, an object.
template <typename T>
Json ToTree(const T& value) {
    return detail::Write(value);
}

// Overwrites `value` from `tree` by the rules above.
template <typename T>
void FromTree(const Json& tree, T& value) {
    if constexpr (Record<T>) {
        if (!tree.is_object()) detail::ThrowMismatch("an object", tree);
    }
    detail::Read(tree, value);
}

// A fresh, default-constructed value overwritten from `tree`.
template <typename T>
T FromTree(const Json& tree) {
    T value{};
    FromTree(tree, value);
    return value;
}

// The value as JSON text: compact with no white space, or indented by four spaces.
template <typename T>
std::string ToJson(const T& value, bool pretty = false) {
    return Dump(ToTree(value), pretty);
}

// Parses `text` and overwrites `value` from it. Malformed text and wrong types raise JsonError.
template <typename T>
void FromJsonOverwrite(std::string_view text, T& value) {
    FromTree(Parse(text), value);
}

// A fresh, default-constructed value read from `text`.
template <typename T>
T FromJson(std::string_view text) {
    T value{};
    FromJsonOverwrite(text, value);
    return value;
}

// The member `key` of `object` read as a T, or `fallback` when the tree is not an object, has no
// such member, or the member is null. A record member overwrites a copy of `fallback`, so its
// absent fields keep the fallback's values. A member of the wrong type raises JsonError.
template <typename T>
T GetOr(const Json& object, std::string_view key, T fallback) {
    const Json* member = Find(object, key);
    if (member == nullptr || member->is_null()) return fallback;
    const std::string name(key);
    const detail::PathFrame frame(name);
    try {
        detail::Read(*member, fallback);
    } catch (const JsonError& error) {
        throw error.InMember(name);
    }
    return fallback;
}

}  // namespace engine::json
