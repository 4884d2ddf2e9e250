#pragma once

// The value rules of the field serializer, one branch per kind of field. Included through
// Serializer.h; game code calls ToJson / FromJson there.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/EnumNames.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonError.h"
#include "engine/json/Tree.h"

namespace engine::json::detail {

// Scalars, in Codec.cpp.
Json WriteFloat(float value);
float ReadFloat(const Json& in);
double ReadDouble(const Json& in);
bool ReadBool(const Json& in);
const std::string& ReadString(const Json& in);
std::int64_t ReadSigned(const Json& in, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& in, std::uint64_t max);
[[noreturn]] void ThrowMismatch(const char* expected, const Json& got);

// The member path being read, one frame per level on the stack, so that a finding that does not
// stop the read (an unknown enumeration name) can still say where it was.
class PathFrame {
public:
    explicit PathFrame(const char* member) : parent_(current_), member_(member) { current_ = this; }
    explicit PathFrame(const std::string& key) : parent_(current_), key_(&key) { current_ = this; }
    explicit PathFrame(std::size_t index) : parent_(current_), index_(index) { current_ = this; }
    ~PathFrame() { current_ = parent_; }
    PathFrame(const PathFrame&) = delete;
    PathFrame& operator=(const PathFrame&) = delete;

    // "aiConfigs[0].armiesParam[1].armiesType"; empty at the root.
    static std::string Current();

private:
    static thread_local const PathFrame* current_;
    const PathFrame* parent_;
    const char* member_ = nullptr;
    const std::string* key_ = nullptr;
    std::size_t index_ = 0;
};

// Logs one warning line: the name is not one of the enumeration's, and the field keeps its value.
void ReportUnknownName(const std::string& name);

template <typename T> inline constexpr bool kIsSequence = false;
template <typename T, typename A> inline constexpr bool kIsSequence<std::vector<T, A>> = true;
template <typename T, typename A> inline constexpr bool kIsSequence<std::list<T, A>> = true;

template <typename T> inline constexpr bool kIsStdArray = false;
template <typename T, std::size_t N> inline constexpr bool kIsStdArray<std::array<T, N>> = true;

template <typename T> inline constexpr bool kIsStringMap = false;
template <typename T, typename C, typename A>
inline constexpr bool kIsStringMap<std::map<std::string, T, C, A>> = true;

// Only an enumeration with a fixed underlying type can hold every number a file may carry,
// which is what lets an unknown value read back as its number.
template <typename E>
concept FixedEnum = std::is_enum_v<E> && requires(std::underlying_type_t<E> number) { E{number}; };

template <typename T> inline constexpr bool kUnsupported = false;

template <typename T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Write(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField<T>([&](const char* name, auto member) { object[name] = Write(value.*member); });
        return object;
    } else if constexpr (kIsSequence<T> || kIsStdArray<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (kIsStringMap<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[key] = Write(element);
        return object;
    } else {
        static_assert(kUnsupported<T>,
                      "engine::json cannot write this type: use bool, integers, float, double, "
                      "std::string, enumerations, records declared with REALMS_FIELDS, std::vector, "
                      "std::list, std::array or std::map<std::string, T>");
    }
}

// Reads `in` into `out`. Records are overwritten member by member; containers are replaced.
template <typename T>
void Read(const Json& in, T& out) {
    if constexpr (std::is_same_v<T, Json>) {
        out = in;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool(in);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(FixedEnum<T>,
                      "give the enumeration a fixed underlying type (enum class E : int32_t) so any "
                      "stored number reads back");
        if constexpr (NamedEnum<T>) {
            if (in.is_string()) {
                const std::string& name = in.get_ref<const std::string&>();
                if (const std::optional<T> value = EnumFromName<T>(name)) {
                    out = *value;
                } else {
                    ReportUnknownName(name);
                }
                return;
            }
            if (!in.is_number()) ThrowMismatch("an integer or a name", in);
        }
        std::underlying_type_t<T> number{};
        Read(in, number);
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out = static_cast<T>(ReadSigned(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(ReadUnsigned(in, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        out = ReadFloat(in);
    } else if constexpr (std::is_same_v<T, double>) {
        out = ReadDouble(in);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = ReadString(in);
    } else if constexpr (Record<T>) {
        // null resets a nested record to a fresh one, the way null empties a list.
        if (in.is_null()) {
            out = T{};
            return;
        }
        if (!in.is_object()) ThrowMismatch("an object", in);
        ForEachField<T>([&](const char* name, auto member) {
            const auto it = in.find(name);
            if (it == in.end()) return;  // absent members keep the field's value
            const PathFrame frame(name);
            try {
                Read(*it, out.*member);
            } catch (const JsonError& error) {
                throw error.InMember(name);
            }
        });
    } else if constexpr (kIsSequence<T> || kIsStdArray<T>) {
        // A list is replaced as a whole: each element is read into a fresh value, so nothing of
        // the old elements leaks into the new ones, and a failed read leaves the old list as it was.
        T fresh{};
        if (in.is_null()) {
            out = std::move(fresh);
            return;
        }
        if (!in.is_array()) ThrowMismatch("an array", in);
        if constexpr (kIsStdArray<T>) {
            if (in.size() > fresh.size()) {
                throw JsonError("expected at most " + std::to_string(fresh.size()) + " elements, got " +
                                std::to_string(in.size()));
            }
        }
        for (std::size_t i = 0; i < in.size(); ++i) {
            typename T::value_type element{};
            const PathFrame frame(i);
            try {
                Read(in[i], element);
            } catch (const JsonError& error) {
                throw error.InElement(i);
            }
            if constexpr (kIsStdArray<T>) {
                fresh[i] = std::move(element);
            } else {
                fresh.push_back(std::move(element));
            }
        }
        out = std::move(fresh);
    } else if constexpr (kIsStringMap<T>) {
        T fresh{};
        if (in.is_null()) {
            out = std::move(fresh);
            return;
        }
        if (!in.is_object()) ThrowMismatch("an object", in);
        for (const auto& [key, value] : in.items()) {
            typename T::mapped_type element{};
            const PathFrame frame(key);
            try {
                Read(value, element);
            } catch (const JsonError& error) {
                throw error.InMember(key);
            }
            fresh.insert_or_assign(key, std::move(element));
        }
        out = std::move(fresh);
    } else {
        static_assert(kUnsupported<T>,
                      "engine::json cannot read this type: use bool, integers, float, double, "
                      "std::string, enumerations, records declared with REALMS_FIELDS, std::vector, "
                      "std::list, std::array or std::map<std::string, T>");
    }
}

}  // namespace engine::json::detail
