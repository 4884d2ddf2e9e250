/*
 * Turns a source text and its arguments into the text a player sees, and records how it was made.
 * The translating calls pack their input into a Made record, which MakeAgain looks up in the
 * catalogue and fills, and Remember then stores with the result. The record holds the source text
 * rather than the translation, so Remake can run it through MakeAgain again after a language
 * switch. Numbers become text when an Arg is built, so a remade text reuses those strings.
 */
#include "engine/i18n/Tr.h"

#include <vector>

#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Remake.h"

namespace engine::i18n {

Arg::Arg(std::string_view n, std::string_view v) : name(n), value(v) {}
// A null pointer becomes an empty value, since building a std::string from null is undefined.
Arg::Arg(std::string_view n, const char* v) : name(n), value(v ? v : "") {}
Arg::Arg(std::string_view n, const std::string& v) : name(n), value(v) {}
Arg::Arg(std::string_view n, int v) : name(n), value(Number(static_cast<long long>(v))) {}
Arg::Arg(std::string_view n, long v) : name(n), value(Number(static_cast<long long>(v))) {}
Arg::Arg(std::string_view n, long long v) : name(n), value(Number(v)) {}
Arg::Arg(std::string_view n, unsigned v) : name(n), value(Number(static_cast<long long>(v))) {}
Arg::Arg(std::string_view n, unsigned long v) : name(n), value(Number(static_cast<long long>(v))) {}
Arg::Arg(std::string_view n, unsigned long long v) : name(n), value(Number(static_cast<long long>(v))) {}

namespace {

using Named = std::vector<std::pair<std::string, std::string>>;

// One pass over the text, so an argument's value is never read for placeholders and "{{" is
// unescaped once.
std::string FillNamed(std::string_view text, const Named& args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested before placeholders, so "{{year}}" comes out as "{year}" and
        // is not filled.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view name = text.substr(i + 1, close - i - 1);
                const std::string* found = nullptr;
                for (const auto& [argName, value] : args)
                    if (argName == name) {
                        found = &value;
                        break;
                    }
                // With no match only the brace is written and the scan goes on just after it, so
                // "{a{year}" still gets its year filled.
                if (found) {
                    out += *found;
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

// Copies the names too: an Arg only views its name, while a recipe outlives the call.
Named ToNamed(Args args) {
    Named named;
    named.reserve(args.size());
    for (const Arg& a : args) named.emplace_back(std::string(a.name), a.value);
    return named;
}

std::string MakeAndRemember(detail::Made made) {
    std::string shown = detail::MakeAgain(made);
    detail::Remember(shown, std::move(made));
    return shown;
}

}  // namespace

std::string detail::MakeAgain(const detail::Made& made) {
    if (!made.counted) return FillNamed(Catalogue::Lookup(made.context, made.text), made.args);
    const std::string form = Catalogue::LookupPlural(made.context, made.text, made.plural, made.n);
    // {n} is the count; a caller's own "n" is never needed, and the count comes first.
    Named args = made.args;
    // Goes into a copy, so the recipe keeps only the caller's arguments and each remake formats
    // the count anew.
    args.insert(args.begin(), {"n", Number(made.n)});
    return FillNamed(form, args);
}

// Leaves no recipe, so MadeLast still answers for the catalogue text made before it.
std::string Fill(std::string_view text, Args args) { return FillNamed(text, ToNamed(args)); }

std::string Tr(std::string_view text) { return MakeAndRemember({{}, std::string(text), {}, false, 0, {}}); }

std::string Tr(std::string_view text, Args args) {
    return MakeAndRemember({{}, std::string(text), {}, false, 0, ToNamed(args)});
}

std::string TrN(std::string_view singular, std::string_view plural, long long n, Args args) {
    return MakeAndRemember({{}, std::string(singular), std::string(plural), true, n, ToNamed(args)});
}

std::string TrCtx(std::string_view context, std::string_view text, Args args) {
    return MakeAndRemember({std::string(context), std::string(text), {}, false, 0, ToNamed(args)});
}

}  // namespace engine::i18n
