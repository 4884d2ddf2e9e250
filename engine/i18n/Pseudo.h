#pragma once
// The pseudo-language "qps", built in: every text of the catalogue comes back accented
// ("Play" -> "[Þľáý...]"), 40 % longer and in square brackets, so that one look at a screen shows
// a text that missed the catalogue (plain letters outside brackets), one cut short (no closing
// bracket) or one laid out too tight for a longer language. Placeholders ("{year}", "{{"), tags
// ("<color=red>", "</b>") and line breaks stay as they are, so the game fills and draws them;
// an empty text stays empty.

#include <string>
#include <string_view>

namespace engine::i18n {

inline constexpr const char* kPseudoCode = "qps";

std::string PseudoText(std::string_view english);

}  // namespace engine::i18n
