#include "engine/json/detail/Codec.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/platform/FloatChars.h"

namespace engine::json::detail {

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

[[noreturn]] void ThrowOutOfRange(const Json& in, const std::string& min, const std::string& max) {
    throw JsonError("the number " + in.dump() + " does not fit this field (" + min + " to " + max + ")");
}

// A whole number written with a fraction part or exponent (3.0, 1e2) is accepted for an integer
// field; 2.5 is not.
bool IsWhole(double number) { return std::isfinite(number) && std::trunc(number) == number; }

}  // namespace

thread_local const PathFrame* PathFrame::current_ = nullptr;

std::string PathFrame::Current() {
    std::vector<const PathFrame*> frames;
    for (const PathFrame* f = current_; f != nullptr; f = f->parent_) frames.push_back(f);
    std::string path;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        const PathFrame& f = **it;
        if (f.member_ != nullptr || f.key_ != nullptr) {
            if (!path.empty()) path += '.';
            path += f.member_ != nullptr ? std::string(f.member_) : *f.key_;
        } else {
            path += "[" + std::to_string(f.index_) + "]";
        }
    }
    return path;
}

void ReportUnknownName(const std::string& name) {
    const std::string path = PathFrame::Current();
    engine::Debug::LogWarning("[JSON] " + (path.empty() ? std::string("the value") : path) + ": \"" + name +
                              "\" is not a name of this enumeration; left at the field's default");
}

void ThrowMismatch(const char* expected, const Json& got) {
    throw JsonError(std::string("expected ") + expected + ", got " + got.type_name());
}

// The float is written through its shortest decimal text (engine::ToChars), which reads back to the
// same float; storing that text's double keeps 0.1f as 0.1 instead of 0.10000000149011612.
// Reading goes text -> double -> float, and for a rare few floats that double rounding lands on
// the neighbouring float; those are written as their exact double instead, which always reads back.
Json WriteFloat(float value) {
    if (!std::isfinite(value)) return Json(static_cast<double>(value));  // written as null
    std::array<char, 32> text{};
    const auto written = engine::ToChars(text.data(), text.data() + text.size(), value);
    double shortest = 0.0;
    engine::FromChars(text.data(), written.ptr, shortest);
    if (static_cast<float>(shortest) != value) return Json(static_cast<double>(value));
    return Json(shortest);
}

// JSON has no NaN or infinity: they are written as null, so null reads back as NaN.
double ReadDouble(const Json& in) {
    if (in.is_null()) return std::numeric_limits<double>::quiet_NaN();
    if (!in.is_number()) ThrowMismatch("a number", in);
    return in.get<double>();
}

float ReadFloat(const Json& in) {
    const double number = ReadDouble(in);
    if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        // Within half a step above the largest float still rounds to it (3.4028235e38).
        const float rounded = static_cast<float>(number);
        if (std::isinf(rounded)) throw JsonError("the number " + in.dump() + " is too large for a float");
        return rounded;
    }
    return static_cast<float>(number);
}

bool ReadBool(const Json& in) {
    if (!in.is_boolean()) ThrowMismatch("true or false", in);
    return in.get<bool>();
}

const std::string& ReadString(const Json& in) {
    if (!in.is_string()) ThrowMismatch("a string", in);
    return in.get_ref<const std::string&>();
}

std::int64_t ReadSigned(const Json& in, std::int64_t min, std::int64_t max) {
    if (in.is_number_unsigned()) {
        const auto number = in.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) ThrowOutOfRange(in, std::to_string(min), std::to_string(max));
        return static_cast<std::int64_t>(number);
    }
    std::int64_t number = 0;
    if (in.is_number_integer()) {
        number = in.get<std::int64_t>();
    } else if (in.is_number_float() && IsWhole(in.get<double>())) {
        const double whole = in.get<double>();
        if (whole < -kTwoTo63 || whole >= kTwoTo63) ThrowOutOfRange(in, std::to_string(min), std::to_string(max));
        number = static_cast<std::int64_t>(whole);
    } else {
        ThrowMismatch("an integer", in);
    }
    if (number < min || number > max) ThrowOutOfRange(in, std::to_string(min), std::to_string(max));
    return number;
}

std::uint64_t ReadUnsigned(const Json& in, std::uint64_t max) {
    std::uint64_t number = 0;
    if (in.is_number_unsigned()) {
        number = in.get<std::uint64_t>();
    } else if (in.is_number_integer()) {
        ThrowOutOfRange(in, "0", std::to_string(max));
    } else if (in.is_number_float() && IsWhole(in.get<double>())) {
        const double whole = in.get<double>();
        if (whole < 0 || whole >= kTwoTo64) ThrowOutOfRange(in, "0", std::to_string(max));
        number = static_cast<std::uint64_t>(whole);
    } else {
        ThrowMismatch("an integer", in);
    }
    if (number > max) ThrowOutOfRange(in, "0", std::to_string(max));
    return number;
}

}  // namespace engine::json::detail
