/*
 * Walks a JSON value and its record spec side by side and reports faults with the path to the
 * spot. CheckTypes goes through the members the document has and finds wrong types and unknown
 * names; CheckMembers goes through the fields the spec has and finds what is absent, staying
 * silent on wrong types so that nothing is reported twice. Both recurse through lists and nested
 * records. The readers at the end turn a missing or mistyped member into an empty result, so later
 * rules can run on a faulty document.
 */
#include "balancecheck/TypeCheck.h"

#include <limits>

namespace balancecheck {

using json = nlohmann::ordered_json;

// An empty path stands for the document itself and adds no leading dot: "regions", then
// "regions[2]" from Index, then "regions[2].polygon".
std::string Member(const std::string& path, const char* member) { return path.empty() ? member : path + "." + member; }
std::string Index(const std::string& path, const char* member, size_t i) {
    return Member(path, member) + "[" + std::to_string(i) + "]";
}

namespace {

// The parser stores non-negative integers as unsigned, and one above the int64 range would wrap if
// read as signed, so that case is compared unsigned first. 2147483647 passes, 2147483648 does not,
// and 5.0 fails because it is stored as a floating number.
bool IsInt32(const json& v) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
        const int64_t n = v.get<int64_t>();
        return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

std::string TypeName(const TypeSpec& t) {
    switch (t.kind) {
        case TypeSpec::Kind::Int: return "a whole number";
        case TypeSpec::Kind::Float: return "a number";
        case TypeSpec::Kind::Bool: return "true or false";
        case TypeSpec::Kind::Text: return "a text";
        case TypeSpec::Kind::Enum: return "a " + t.enumeration->what + " (name or number)";
        case TypeSpec::Kind::Record: return "an object";
        case TypeSpec::Kind::List: return "an array";
    }
    return "a value";
}

// Keeps a large object from flooding the fault line: a dump of 41 characters or more becomes its
// first 37 plus three dots, 40 in all.
std::string Shown(const json& v) {
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Relies on the spec's pointer for its kind being set: enumeration, record or entry. The spec
// steers the recursion, so the depth is bounded by the tables and not by the document.
void CheckValue(const json& v, const TypeSpec& t, const std::string& path, Faults& out) {
    const auto wrong = [&] { out.Add(path, "expected " + TypeName(t) + ", found " + Shown(v)); };
    switch (t.kind) {
        case TypeSpec::Kind::Int:
            if (!IsInt32(v)) wrong();
            return;
        case TypeSpec::Kind::Float:
            if (!v.is_number()) wrong();
            return;
        case TypeSpec::Kind::Bool:
            if (!v.is_boolean()) wrong();
            return;
        case TypeSpec::Kind::Text:
            if (!v.is_string()) wrong();
            return;
        case TypeSpec::Kind::Enum: {
            int32_t value = 0;
            if (v.is_string()) {
                if (!t.enumeration->Find(v.get<std::string>(), value))
                    out.Add(path, "unknown " + t.enumeration->what + " " + v.get<std::string>());
            } else if (IsInt32(v)) {
                if (!t.enumeration->Has(v.get<int32_t>()))
                    out.Add(path, "unknown " + t.enumeration->what + " " + std::to_string(v.get<int32_t>()));
            } else {
                wrong();
            }
            return;
        }
        case TypeSpec::Kind::Record:
            if (!v.is_object()) return wrong();
            CheckTypes(v, *t.record, path, out);
            return;
        case TypeSpec::Kind::List:
            if (!v.is_array()) return wrong();
            // Indexes are appended directly, so nested lists read as "polygon[2][0]".
            for (size_t i = 0; i < v.size(); ++i) CheckValue(v[i], *t.entry, path + "[" + std::to_string(i) + "]", out);
            return;
    }
}

}  // namespace

void CheckTypes(const json& value, const RecordSpec& record, const std::string& path, Faults& out) {
    if (!value.is_object()) {
        out.Add(path, "expected an object, found " + Shown(value));
        return;
    }
    // Members come in document order, so the faults do too. The value of an unknown member is not
    // looked into, as there is no spec to hold it against.
    for (const auto& [name, member] : value.items()) {
        const FieldSpec* f = record.Field(name);
        if (!f) {
            out.Add(Member(path, name.c_str()), "unknown member");
            continue;
        }
        CheckValue(member, f->type, Member(path, name.c_str()), out);
    }
}

namespace {
void MembersOf(const json& v, const TypeSpec& t, const std::string& path, Faults& out) {
    // Leaves topLevel at its default of true, so nested records are checked in full even when the
    // outermost call passed false. With false, a document without "mission" passes, while a
    // mission lacking its limit still gives "mission[0].yearsLimit: missing member".
    if (t.kind == TypeSpec::Kind::Record && v.is_object()) CheckMembers(v, *t.record, path, out);
    if (t.kind == TypeSpec::Kind::List && v.is_array())
        for (size_t i = 0; i < v.size(); ++i) MembersOf(v[i], *t.entry, path + "[" + std::to_string(i) + "]", out);
}
}  // namespace

void CheckMembers(const json& value, const RecordSpec& record, const std::string& path, Faults& out, bool topLevel) {
    if (!value.is_object()) return;  // the type check names it
    for (const FieldSpec& f : record.fields) {
        const auto it = value.find(f.name);
        if (it == value.end()) {
            if (topLevel && !f.optional) out.Add(Member(path, f.name.c_str()), "missing member");
            continue;
        }
        MembersOf(*it, f.type, Member(path, f.name.c_str()), out);
    }
}

// Not narrowed to 32 bits: 3000000000 comes back whole, and it is CheckTypes that reports it.
std::optional<int64_t> IntAt(const json& record, const char* member) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(member);
    if (it == record.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

std::optional<double> NumberAt(const json& record, const char* member) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(member);
    if (it == record.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// A number is returned without asking whether the enumeration has it: 150 read as a resource kind
// gives 150, while an unknown name gives none.
std::optional<int32_t> EnumAt(const json& record, const char* member, const EnumSpec& e) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(member);
    if (it == record.end()) return std::nullopt;
    int32_t value = 0;
    if (it->is_string() && e.Find(it->get<std::string>(), value)) return value;
    if (IsInt32(*it)) return it->get<int32_t>();
    return std::nullopt;
}

// Returns a reference into the record, or to one shared empty array, so callers can loop without a
// null check. The record has to outlive the reference.
const json& ListAt(const json& record, const char* member) {
    static const json empty = json::array();
    if (!record.is_object()) return empty;
    const auto it = record.find(member);
    return it != record.end() && it->is_array() ? *it : empty;
}

}  // namespace balancecheck
