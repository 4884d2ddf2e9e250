#pragma once
// JSON writing and reading for the shapes the field serializer does not cover on its own:
// bare texts and numbers, collections, dictionaries and key-value pairs, and records read field
// by field. The project preference dictionaries store themselves with it and the float holder
// reads its number back with it.
//
// Writing, ToJson(item):
//   text         in double quotes, unless it already starts and ends with one; nothing escaped
//   flag         True or False
//   number       its shortest decimal text (2.5); an enumeration its integer value
//   collection   "[" LF TAB, the elements joined by "," LF TAB, LF "]"; empty: "[" LF TAB "]"
//                (vectors, lists, arrays, maps; a map's elements are its key-value pairs)
//   pair         {"Key":key JSON,"Value":value JSON}
//   record       the field serializer's compact object
//   null pointer a default-constructed value
//
// Reading, FromJson<T>(json, jsonNode):
//   text         the json text as it stands
//   flag         "true" or "false" in any letter case, anything else raises JsonError
//   otherwise    jsonNode, or json parsed; a bare value (2.5) is read as an object with one
//                member holding it; text that does not parse logs "[JH] parsing of json failed"
//                and raises. Empty json with an empty node gives a default value.
//   number       the first member's value text converted (raises when it is not a number)
//   collection   each array element read as its element type; a map's entry gives the key from
//                its first member and the value from its second, whatever their names
//   record       with at most one member in the node and fewer than two fields: the field
//                serializer; otherwise field by field from the members of the same name
//                (absent members leave the field at its default)

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/json/Tree.h"

namespace Quarn::Utils::Json {

using engine::json::Json;
using engine::json::JsonError;

namespace detail {

template <class T> inline constexpr bool kIsSequence = false;
template <class T, class A> inline constexpr bool kIsSequence<std::vector<T, A>> = true;
template <class T, class A> inline constexpr bool kIsSequence<std::list<T, A>> = true;
template <class T, class A> inline constexpr bool kIsSequence<std::deque<T, A>> = true;

template <class T> inline constexpr bool kIsStdArray = false;
template <class T, std::size_t N> inline constexpr bool kIsStdArray<std::array<T, N>> = true;

template <class T> inline constexpr bool kIsMap = false;
template <class K, class V, class C, class A> inline constexpr bool kIsMap<std::map<K, V, C, A>> = true;
template <class K, class V, class H, class E, class A>
inline constexpr bool kIsMap<std::unordered_map<K, V, H, E, A>> = true;

template <class T> inline constexpr bool kIsPair = false;
template <class K, class V> inline constexpr bool kIsPair<std::pair<K, V>> = true;

template <class T>
inline constexpr bool kIsNumber = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <class T> inline constexpr bool kUnsupported = false;

// The shortest decimal text that reads back to the same number.
std::string NumberText(float value);
std::string NumberText(double value);
std::string NumberText(long long value);
std::string NumberText(unsigned long long value);

// A node's value as text: a string's characters, a number's text, True or False, "null";
// empty for an object or an array.
std::string ValueText(const Json& node);

// The number written in `text`, all of it, or JsonError.
long long ParseInteger(const std::string& text, long long min, long long max);
unsigned long long ParseUnsigned(const std::string& text, unsigned long long max);
double ParseReal(const std::string& text);

// `json` parsed; a bare value becomes {"": value}. Logs "[JH] parsing of json failed" and
// gives nothing when the text does not parse.
std::optional<Json> ParseLenient(std::string_view json);

// Members of an object, elements of an array, 0 for a value.
std::size_t MemberCount(const Json& node);
// Member or element `index` by position.
const Json& MemberAt(const Json& node, std::size_t index);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

template <class T>
std::size_t FieldCount() {
    std::size_t count = 0;
    engine::json::ForEachField<T>([&](const char*, auto) { ++count; });
    return count;
}

inline std::string Quoted(std::string_view text) {
    if (!text.empty() && text.front() == '"' && text.back() == '"') return std::string(text);
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return out;
}

template <class Range, class Write>
std::string CollectionText(const Range& range, Write&& write) {
    std::string out = "[\n\t";
    bool first = true;
    for (const auto& element : range) {
        if (!first) out += ",\n\t";
        out += write(element);
        first = false;
    }
    if (!first) out += "\n";
    out += "]";
    return out;
}

}  // namespace detail

class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const T* item) {
        return item != nullptr ? ToJson(*item) : ToJson(T{});
    }

    static std::string ToJson(const char* item) { return detail::Quoted(item != nullptr ? item : ""); }

    template <class T>
    static std::string ToJson(const T& item) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return detail::Quoted(item);
        } else if constexpr (std::is_same_v<T, bool>) {
            return item ? "True" : "False";
        } else if constexpr (std::is_enum_v<T>) {
            return detail::NumberText(static_cast<long long>(item));
        } else if constexpr (std::is_floating_point_v<T>) {
            return detail::NumberText(item);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return detail::NumberText(static_cast<long long>(item));
        } else if constexpr (std::is_integral_v<T>) {
            return detail::NumberText(static_cast<unsigned long long>(item));
        } else if constexpr (detail::kIsPair<T>) {
            return "{\"Key\":" + ToJson(item.first) + ",\"Value\":" + ToJson(item.second) + "}";
        } else if constexpr (detail::kIsMap<T>) {
            return detail::CollectionText(item, [](const auto& entry) {
                return "{\"Key\":" + ToJson(entry.first) + ",\"Value\":" + ToJson(entry.second) + "}";
            });
        } else if constexpr (detail::kIsSequence<T> || detail::kIsStdArray<T>) {
            return detail::CollectionText(item, [](const auto& element) { return ToJson(element); });
        } else if constexpr (engine::json::Record<T>) {
            return engine::json::ToJson(item);
        } else {
            static_assert(detail::kUnsupported<T>, "JsonHelper cannot write this type");
        }
    }

    template <class T>
    static T FromJson(const std::string& json, const Json* jsonNode = nullptr) {
        if constexpr (std::is_same_v<T, std::string>) {
            return json;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (detail::EqualsIgnoreCase(json, "true")) return true;
            if (detail::EqualsIgnoreCase(json, "false")) return false;
            throw JsonError("\"" + json + "\" is not True or False");
        } else {
            if (jsonNode == nullptr && json.empty()) return T{};
            std::optional<Json> parsed;
            if (jsonNode == nullptr) {
                parsed = detail::ParseLenient(json);
                if (!parsed) throw JsonError("the text is not JSON");
                jsonNode = &*parsed;
            }
            const Json& node = *jsonNode;
            if (json.empty()) {
                const std::string text = node.is_null() ? std::string() : node.dump();
                if (text.empty() || text == "{}") return T{};
            }
            return FromNode<T>(json, node);
        }
    }

private:
    // An element or member given to FromJson: its value text, and the node itself when that
    // text is empty (an object or an array).
    template <class T>
    static T FromMember(const Json& member) {
        const std::string text = detail::ValueText(member);
        return FromJson<T>(text, text.empty() ? &member : nullptr);
    }

    template <class T>
    static T FromNode(const std::string& json, const Json& node) {
        if constexpr (detail::kIsSequence<T>) {
            if (!node.is_array()) throw JsonError("expected an array, got " + std::string(node.type_name()));
            T out{};
            for (const Json& element : node) out.push_back(FromMember<typename T::value_type>(element));
            return out;
        } else if constexpr (detail::kIsStdArray<T>) {
            if (!node.is_array()) throw JsonError("expected an array, got " + std::string(node.type_name()));
            T out{};
            if (node.size() > out.size()) throw JsonError("expected at most " + std::to_string(out.size()) + " elements");
            for (std::size_t i = 0; i < node.size(); ++i) out[i] = FromMember<typename T::value_type>(node[i]);
            return out;
        } else if constexpr (detail::kIsMap<T>) {
            if (!node.is_array()) throw JsonError("expected an array, got " + std::string(node.type_name()));
            T out{};
            for (const Json& entry : node) {
                out.insert_or_assign(FromMember<typename T::key_type>(detail::MemberAt(entry, 0)),
                                     FromMember<typename T::mapped_type>(detail::MemberAt(entry, 1)));
            }
            return out;
        } else if constexpr (detail::kIsPair<T>) {
            return T{FromMember<typename T::first_type>(detail::MemberAt(node, 0)),
                     FromMember<typename T::second_type>(detail::MemberAt(node, 1))};
        } else if constexpr (detail::kIsNumber<T>) {
            const std::size_t members = detail::MemberCount(node);
            if (members > 1) return T{};  // read as a record, and a number has no fields
            const std::string text = members == 1 ? detail::ValueText(detail::MemberAt(node, 0)) : detail::ValueText(node);
            return Convert<T>(text);
        } else if constexpr (engine::json::Record<T>) {
            if (detail::MemberCount(node) <= 1 && detail::FieldCount<T>() < 2) {
                return json.empty() ? engine::json::FromTree<T>(node) : engine::json::FromJson<T>(json);
            }
            T out{};
            engine::json::ForEachField<T>([&](const char* name, auto field) {
                const Json* member = engine::json::Find(node, name);
                if (member == nullptr) return;
                using Field = std::remove_cvref_t<decltype(out.*field)>;
                try {
                    out.*field = FromMember<Field>(*member);
                } catch (const JsonError& error) {
                    throw error.InMember(name);
                }
            });
            return out;
        } else {
            static_assert(detail::kUnsupported<T>, "JsonHelper cannot read this type");
        }
    }

    template <class T>
    static T Convert(const std::string& text) {
        if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            return static_cast<T>(Convert<U>(text));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(detail::ParseReal(text));
        } else if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(detail::ParseInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            return static_cast<T>(detail::ParseUnsigned(text, std::numeric_limits<T>::max()));
        }
    }
};

// A writer and reader pair that nothing in the game calls: "[", each element followed by ","
// (the last one too), "]". Texts are written as they stand, anything else with the field
// serializer.
class JsonArrayHelper {
public:
    template <class Range>
    static std::string ToJson(const Range& array) {
        std::string out = "[";
        for (const auto& element : array) {
            if constexpr (std::is_convertible_v<decltype(element), std::string_view>) {
                out += std::string_view(element);
            } else {
                out += engine::json::ToJson(element);
            }
            out += ",";
        }
        return out + "]";
    }

    // Element i: for texts, the element's JSON text; otherwise the field serializer reading it.
    // The trailing comma ToJson writes is accepted.
    template <class T>
    static std::vector<T> FromJson(const std::string& json) {
        const Json node = ParseArray(json);
        std::vector<T> out;
        out.reserve(node.size());
        for (const Json& element : node) {
            if constexpr (std::is_same_v<T, std::string>) {
                out.push_back(element.dump());
            } else {
                out.push_back(engine::json::FromJson<T>(element.dump()));
            }
        }
        return out;
    }

private:
    static Json ParseArray(const std::string& json);
};

// Writes "[", then key ":" value "," for every entry, then "]". Not JSON; nothing reads it.
class JsonDictionaryHelper {
public:
    template <class Dictionary>
    static std::string ToJson(const Dictionary& dictionary) {
        std::string out = "[";
        for (const auto& [key, value] : dictionary) out += Part(key) + ":" + Part(value) + ",";
        return out + "]";
    }

private:
    template <class T>
    static std::string Part(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return engine::json::ToJson(value);
        }
    }
};

}  // namespace Quarn::Utils::Json
