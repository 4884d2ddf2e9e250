#include "engine/i18n/Catalogue.h"

namespace engine::i18n {

std::string Catalogue::Lookup(std::string_view, std::string_view text) { return std::string(text); }

std::string Catalogue::LookupPlural(std::string_view, std::string_view singular, std::string_view plural, long long n) {
    return std::string(n == 1 ? singular : plural);
}

}  // namespace engine::i18n
