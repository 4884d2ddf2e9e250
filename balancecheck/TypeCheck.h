#pragma once
// Member types of a document against its record shape, and lenient reads of values that the
// reference and range rules use after the types have been checked.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "balancecheck/Faults.h"
#include "balancecheck/Schema.h"

namespace balancecheck {

// Faults for members of the wrong type, unknown members and unknown enumeration values: the
// faults that stop the game's reader.
void CheckTypes(const nlohmann::ordered_json& value, const RecordSpec& record, const std::string& path, Faults& out);
// Faults for missing members, which the reader fills with 0, false or nothing (a mission
// without its year limit is lost at the first year end). A remote document may leave out its
// own lists (the shipped ones stay), so topLevel is false for one; the records inside are
// checked in full either way.
void CheckMembers(const nlohmann::ordered_json& value, const RecordSpec& record, const std::string& path, Faults& out,
                  bool topLevel = true);

// A whole number as the reader takes it; none for another type.
std::optional<int64_t> IntAt(const nlohmann::ordered_json& record, const char* member);
std::optional<double> NumberAt(const nlohmann::ordered_json& record, const char* member);
// An enumeration member given by name or number; none when it is neither a known name nor a number.
std::optional<int32_t> EnumAt(const nlohmann::ordered_json& record, const char* member, const EnumSpec& e);
// The member when it is an array, else an empty array.
const nlohmann::ordered_json& ListAt(const nlohmann::ordered_json& record, const char* member);

std::string Index(const std::string& path, const char* member, size_t i);  // "path.member[i]"
std::string Member(const std::string& path, const char* member);           // "path.member"

}  // namespace balancecheck
