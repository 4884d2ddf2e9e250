#pragma once
// Every text a player reads comes through these calls: the English source text is the key of
// the message catalogue, and the call answers the text in the player's language (the source
// itself while no catalogue is loaded, or when the catalogue lacks it).
//
// Texts are whole sentences with named placeholders, so a translator can reorder them:
//
//     Tr("Year {year}/{limit}", {{"year", year}, {"limit", limit}})
//     TrN("{n} boost", "{n} boosts", count)        // {n} is the count; Russian has three forms
//     TrCtx("chest", "Open")                        // the same English word, told apart
//
// A placeholder is "{name}"; "{{" and "}}" stand for braces; a placeholder with no argument is
// left as written, so a missing argument shows rather than vanishes. Numbers given as
// arguments are formatted by Format.h's Number, in one place for the whole game.
//
// Mark() only marks a literal for the catalogue (a table of texts that is translated where it
// is shown, with Tr(text)). Names of objects (`Button_Play`) never pass through here, nor do
// region and map names, nor log lines.
//
// The extractor reads these calls by name (scripts/update_catalogue.sh): keep the text a
// literal in the call, never a variable, or it cannot reach the catalogue.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::i18n {

// One named argument of a text: a name and its value already written as text.
struct Arg {
    Arg(std::string_view name, std::string_view value);
    Arg(std::string_view name, const char* value);
    Arg(std::string_view name, const std::string& value);
    Arg(std::string_view name, int value);
    Arg(std::string_view name, long value);
    Arg(std::string_view name, long long value);
    Arg(std::string_view name, unsigned value);
    Arg(std::string_view name, unsigned long value);
    Arg(std::string_view name, unsigned long long value);
    Arg(std::string_view name, double value) = delete;  // say how: Number(value, digits)

    std::string_view name;
    std::string value;
};
using Args = std::initializer_list<Arg>;

std::string Tr(std::string_view text);
std::string Tr(std::string_view text, Args args);
// The form for `n` of a text with a singular and a plural; "{n}" is `n` (more args may follow).
std::string TrN(std::string_view singular, std::string_view plural, long long n, Args args = {});
// A text told apart from the same English text elsewhere by a context ("chest", "card").
std::string TrCtx(std::string_view context, std::string_view text, Args args = {});

// Marks a literal for the catalogue without translating it here.
constexpr const char* Mark(const char* text) { return text; }

// Puts the arguments into a text's placeholders (no lookup): what Tr does after the catalogue.
std::string Fill(std::string_view text, Args args);

}  // namespace engine::i18n
