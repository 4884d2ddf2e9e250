/*
 * Marks, with one flag per byte of UTF-8 text, where a line may end after that byte, using
 * libunibreak when built in and a plain space and newline rule otherwise.
 */
#include "engine/ui/LineBreaks.h"

#ifdef REALMS_HAVE_UNIBREAK
#include <linebreak.h>
#endif

namespace engine::ui {

#ifdef REALMS_HAVE_UNIBREAK

std::vector<char> LineBreaks(const std::string& text) {
    static const bool ready = [] {
        init_linebreak();  // the library's lookup index; without it every lookup is a search
        return true;
    }();
    (void)ready;
    std::vector<char> breaks(text.size());
    if (text.empty()) return breaks;
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, breaks.data());
    // Forced and optional breaks both become 1.
    for (char& b : breaks) b = static_cast<char>(b == LINEBREAK_ALLOWBREAK || b == LINEBREAK_MUSTBREAK);
    return breaks;
}

#else

std::vector<char> LineBreaks(const std::string& text) {
    std::vector<char> breaks(text.size());
    // Only the last space of a run breaks: "a  b" gives 0, 0, 1, 0.
    for (size_t i = 0; i < text.size(); ++i)
        breaks[i] = static_cast<char>(text[i] == '\n' || (text[i] == ' ' && (i + 1 == text.size() || text[i + 1] != ' ')));
    return breaks;
}

#endif

}  // namespace engine::ui
