#include "engine/i18n/Tr.h"

#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Format.h"

namespace engine::i18n {

Arg::Arg(std::string_view n, std::string_view v) : name(n), value(v) {}
Arg::Arg(std::string_view n, const char* v) : name(n), value(v ? v : "") {}
Arg::Arg(std::string_view n, const std::string& v) : name(n), value(v) {}
Arg::Arg(std::string_view n, int v) : name(n), value(Number(static_cast<long long>(v))) {}
Arg::Arg(std::string_view n, long v) : name(n), value(Number(static_cast<long long>(v))) {}
Arg::Arg(std::string_view n, long long v) : name(n), value(Number(v)) {}
Arg::Arg(std::string_view n, unsigned v) : name(n), value(Number(static_cast<long long>(v))) {}
Arg::Arg(std::string_view n, unsigned long v) : name(n), value(Number(static_cast<long long>(v))) {}
Arg::Arg(std::string_view n, unsigned long long v) : name(n), value(Number(static_cast<long long>(v))) {}

std::string Fill(std::string_view text, Args args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view name = text.substr(i + 1, close - i - 1);
                const Arg* found = nullptr;
                for (const Arg& a : args)
                    if (a.name == name) found = &a;
                if (found) {
                    out += found->value;
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::string Tr(std::string_view text) { return Fill(Catalogue::Lookup({}, text), {}); }

std::string Tr(std::string_view text, Args args) { return Fill(Catalogue::Lookup({}, text), args); }

std::string TrN(std::string_view singular, std::string_view plural, long long n, Args args) {
    const std::string form = Catalogue::LookupPlural({}, singular, plural, n);
    // {n} first, then the caller's arguments; a caller's own "n" is never needed.
    std::string withCount = Fill(form, {Arg("n", n)});
    return Fill(withCount, args);
}

std::string TrCtx(std::string_view context, std::string_view text, Args args) {
    return Fill(Catalogue::Lookup(context, text), args);
}

}  // namespace engine::i18n
