#include "engine/core/platform/FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <system_error>

// libstdc++ 11 and later have the floating-point overloads; libc++ only from version 14.
#if defined(__GLIBCXX__) && __cpp_lib_to_chars >= 201611L
#define REALMS_STD_FLOAT_CHARS 1
#else
#define REALMS_STD_FLOAT_CHARS 0
#endif

namespace engine {

namespace detail {

namespace {

// printf and strtod follow the C library's locale; the texts here are always in the "C" one.
class CLocale {
public:
    CLocale() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))), old_(c_ ? uselocale(c_) : nullptr) {}
    ~CLocale() {
        if (!c_) return;
        uselocale(old_);
        freelocale(c_);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    locale_t c_;
    locale_t old_;
};

bool ReadsBack(const char* text, double value, bool isFloat) {
    if (isFloat) return std::strtof(text, nullptr) == static_cast<float>(value);
    return std::strtod(text, nullptr) == value;
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

std::to_chars_result FallbackToChars(char* first, char* last, double value, bool isFloat, bool scientific) {
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return Put(first, last, sign + "nan");
    if (std::isinf(value)) return Put(first, last, sign + "inf");
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return Put(first, last, sign + (scientific ? "0e+00" : "0"));

    // The shortest digits: the fewest significant digits whose text reads back to the value.
    const CLocale c;
    char buf[64];
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, magnitude);
        if (ReadsBack(buf, magnitude, isFloat)) break;
    }
    // buf is "d.ddde±XX": split it into the digits and the decimal exponent.
    const char* e = std::strchr(buf, 'e');
    std::string digits;
    for (const char* p = buf; p != e; ++p)
        if (*p != '.') digits += *p;
    const int exponent = std::atoi(e + 1);
    const int count = static_cast<int>(digits.size());

    std::string sci = digits.substr(0, 1);
    if (count > 1) sci += "." + digits.substr(1);
    sci += exponent < 0 ? "e-" : "e+";
    const int absExponent = std::abs(exponent);
    if (absExponent < 10) sci += '0';
    sci += std::to_string(absExponent);
    if (scientific) return Put(first, last, sign + sci);

    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number written out: the digits of the exact value, as printf("%.0f") gives
        // them, which the standard's shortest fixed form is.
        std::snprintf(buf, sizeof buf, "%.0f", magnitude);
        fixed = buf;
        // The fixed form must still read back; when the exact digits are longer than the
        // shortest ones they are the value itself, which always does.
    } else if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return Put(first, last, sign + (fixed.size() <= sci.size() ? fixed : sci));
}

namespace {

// What std::from_chars accepts and strtod would take differently: no leading white space,
// no '+', and no hexadecimal "0x" (general format reads the "0" and stops).
template <class T, class Parse>
std::from_chars_result FallbackFrom(const char* first, const char* last, T& value, Parse parse) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const bool startsRight = p != last && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' ||
                                           *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    if (!startsRight) return {first, std::errc::invalid_argument};
    std::string text(first, last);
    if (p + 1 < last && *p == '0' && (p[1] == 'x' || p[1] == 'X')) text.resize(static_cast<std::size_t>(p + 1 - first));
    const CLocale c;
    char* end = nullptr;
    errno = 0;
    const T parsed = parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace

std::from_chars_result FallbackFromChars(const char* first, const char* last, double& value) {
    return FallbackFrom(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

std::from_chars_result FallbackFromChars(const char* first, const char* last, float& value) {
    return FallbackFrom(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

}  // namespace detail

#if REALMS_STD_FLOAT_CHARS

std::to_chars_result ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

std::to_chars_result ToChars(char* first, char* last, float value) {
    return detail::FallbackToChars(first, last, value, true, false);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
    return detail::FallbackToChars(first, last, value, false, false);
}
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    return detail::FallbackToChars(first, last, value, true, true);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value) {
    return detail::FallbackToChars(first, last, value, false, true);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return detail::FallbackFromChars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return detail::FallbackFromChars(first, last, value);
}

#endif

}  // namespace engine
