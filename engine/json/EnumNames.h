#pragma once
// Names for the members of an enumeration, so that a document may write "IRON" where it would
// write 300. Declared beside the enumeration, in its namespace, after it:
//
//     enum class EFactoryType : int32_t { GOLD = 100, WOOD = 200 };
//     REALMS_ENUM_NAMES(EFactoryType, GOLD, WOOD);
//
// Reading then takes the member's exact name (matching case) as well as its number; a name the
// table does not hold logs one line naming the member path and the name, and leaves the field
// as it was (its default in a fresh record). Writing always writes the number, so the files the
// game writes do not change. An enumeration without a table reads numbers only.

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/json/Fields.h"

namespace engine::json {

template <typename E>
struct EnumName {
    std::string_view name;
    E value;
};

// An enumeration with a name table, found by argument-dependent lookup like the fields.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(const E* tag) { RealmsEnumNames(tag); };

// The member named `name`, or none.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumName<E>& entry : RealmsEnumNames(static_cast<const E*>(nullptr)))
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// The name of `value`, or empty for a value the table does not hold.
template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const EnumName<E>& entry : RealmsEnumNames(static_cast<const E*>(nullptr)))
        if (entry.value == value) return entry.name;
    return {};
}

}  // namespace engine::json

#define REALMS_ENUM_NAMES_STEP(type, member, ...) \
    ::engine::json::EnumName<type>{#member, type::member}, \
    __VA_OPT__(REALMS_ENUM_NAMES_AGAIN REALMS_JSON_PARENS(type, __VA_ARGS__))
#define REALMS_ENUM_NAMES_AGAIN() REALMS_ENUM_NAMES_STEP

#define REALMS_ENUM_NAMES(type, ...)                                                             \
    inline const auto& RealmsEnumNames(const type*) {                                            \
        static constexpr auto names = std::to_array<::engine::json::EnumName<type>>(            \
            {REALMS_JSON_EXPAND(REALMS_ENUM_NAMES_STEP(type, __VA_ARGS__))});                    \
        return names;                                                                            \
    }                                                                                            \
    static_assert(true, "")
