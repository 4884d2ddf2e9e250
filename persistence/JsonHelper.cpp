/*
 * Converts between numbers and text and gives checked access to parsed nodes, for the templates in
 * the header that read and write JSON. On reading, ParseLenient turns text into a tree,
 * MemberCount and MemberAt pick nodes by position, ValueText flattens a node to text, and the
 * Parse functions turn that text into a number. Bad numbers and missing positions raise JsonError,
 * while ParseLenient logs and returns nothing, leaving its caller to raise. No state is kept
 * between calls.
 */
#include "persistence/JsonHelper.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/json/Tree.h"
#include "engine/core/platform/FloatChars.h"

namespace Quarn::Utils::Json::detail {

namespace {

template <class T>
std::string ShortestText(T value) {
    // These three words are the ones ParseReal matches, so non-finite values survive a write and a
    // read. Change both places together.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    const auto written = engine::ToChars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

[[noreturn]] void NotANumber(const std::string& text) {
    throw JsonError("\"" + text + "\" is not a number of this type");
}

// The number may carry white space around it and a leading "+", as typed by hand.
std::string_view Trimmed(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
    // std::from_chars rejects a leading "+", so "+5" becomes "5". "+-5" keeps its plus and
    // therefore fails instead of reading as -5.
    if (view.size() > 1 && view.front() == '+' && view[1] != '-') view.remove_prefix(1);
    return view;
}

}  // namespace

std::string NumberText(float value) { return ShortestText(value); }
std::string NumberText(double value) { return ShortestText(value); }
std::string NumberText(long long value) { return std::to_string(value); }
std::string NumberText(unsigned long long value) { return std::to_string(value); }

std::string ValueText(const Json& node) {
    switch (node.type()) {
        case Json::value_t::string: return node.get_ref<const std::string&>();
        case Json::value_t::boolean: return node.get<bool>() ? "True" : "False";
        case Json::value_t::null: return "null";
        // Empty text tells FromMember in the header to pass the node itself on, so nested
        // containers are read from the tree.
        case Json::value_t::object:
        case Json::value_t::array:
        case Json::value_t::discarded: return {};
        default: return node.dump();
    }
}

long long ParseInteger(const std::string& text, long long min, long long max) {
    const std::string_view view = Trimmed(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // Comparing `end` with the end of the view rejects partly numeric text: "12x" stops at "x" and
    // raises.
    if (error != std::errc() || end != view.data() + view.size() || view.empty()) NotANumber(text);
    // Parsing in the widest type first lets narrow types raise instead of wrapping: with limits
    // -128 to 127, "200" parses and is then refused.
    if (value < min || value > max) NotANumber(text);
    return value;
}

unsigned long long ParseUnsigned(const std::string& text, unsigned long long max) {
    const std::string_view view = Trimmed(text);
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size() || view.empty()) NotANumber(text);
    if (value > max) NotANumber(text);
    return value;
}

double ParseReal(const std::string& text) {
    const std::string_view view = Trimmed(text);
    if (view == "NaN") return std::nan("");
    if (view == "Infinity") return HUGE_VAL;
    if (view == "-Infinity") return -HUGE_VAL;
    double value = 0;
    const auto [end, error] = engine::FromChars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size() || view.empty()) NotANumber(text);
    return value;
}

std::optional<Json> ParseLenient(std::string_view json) {
    // Runs before the parser, so text over the limits never reaches it.
    if (const auto broken = engine::json::BreaksLimits(json)) {
        engine::Debug::LogError("[JH] parsing of json failed: " + *broken);
        return std::nullopt;
    }
    // The final false turns parser exceptions off; a syntax error comes back as a discarded node.
    Json node = Json::parse(json.begin(), json.end(), nullptr, false);
    if (node.is_discarded()) {
        engine::Debug::LogError("[JH] parsing of json failed");
        return std::nullopt;
    }
    // Wrapping gives a bare 2.5 a member count of 1, so number reading finds it at position 0.
    if (!node.is_object() && !node.is_array()) {
        Json wrapped = Json::object();
        wrapped[""] = std::move(node);
        return wrapped;
    }
    return node;
}

std::size_t MemberCount(const Json& node) { return node.is_object() || node.is_array() ? node.size() : 0; }

const Json& MemberAt(const Json& node, std::size_t index) {
    // A plain value counts 0 members, so any index raises here.
    if (MemberCount(node) <= index) throw JsonError("expected a member at position " + std::to_string(index));
    if (node.is_array()) return node[index];
    auto it = node.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(index));
    return *it;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace Quarn::Utils::Json::detail

namespace Quarn::Utils::Json {

Json JsonArrayHelper::ParseArray(const std::string& json) {
    // ToJson leaves a comma before the closing bracket; drop it so the strict parser reads it.
    std::string text = json;
    const auto close = text.find_last_not_of(" \t\r\n");
    if (close != std::string::npos && text[close] == ']') {
        // For "[1,2,]" the bracket is at 5 and the comma at 4, leaving "[1,2]". Only one comma is
        // dropped. The zero case keeps `close - 1` from wrapping around.
        const auto comma = text.find_last_not_of(" \t\r\n", close == 0 ? 0 : close - 1);
        if (comma != std::string::npos && comma < close && text[comma] == ',') text.erase(comma, 1);
    }
    Json node = engine::json::Parse(text);
    if (!node.is_array()) throw JsonError("expected an array, got " + std::string(node.type_name()));
    return node;
}

}  // namespace Quarn::Utils::Json
