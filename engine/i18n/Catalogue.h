#pragma once
// The message catalogue of the player's language: the translations that Tr, TrN and TrCtx
// answer. Without a loaded catalogue every lookup answers the English source text, with
// English plural forms (one for 1, the other form otherwise).

#include <string>
#include <string_view>

namespace engine::i18n {

class Catalogue {
public:
    // The translation of `text` (in `context`, "" for none), or `text` itself.
    static std::string Lookup(std::string_view context, std::string_view text);
    // The form for `n` of a text with a singular and a plural.
    static std::string LookupPlural(std::string_view context, std::string_view singular, std::string_view plural,
                                    long long n);
};

}  // namespace engine::i18n
