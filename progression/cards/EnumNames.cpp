#include "progression/cards/EnumNames.h"

#include "engine/json/EnumNames.h"

namespace progression {

namespace {

// The name the balance documents use, from the enumeration's own table.
template <typename E>
std::string NameOrNumber(E value) {
    const std::string_view name = engine::json::NameOf(value);
    return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}

}  // namespace

std::string ChestTypeName(ChestType type) { return NameOrNumber(type); }

std::string BoostTypeName(EBoostType type) { return NameOrNumber(type); }

}  // namespace progression
