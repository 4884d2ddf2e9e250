#pragma once
// The text of a label: a std::string that also keeps the call of the catalogue that made it, so
// that a switch of language makes each label's text again from its own call (Relabel.h). Two
// labels that read the same English from two calls, say TrCtx("chest tile", "Open") and
// Tr("Open"), each take their own translation.
//
// The label takes the recipe when it is given a text straight from the catalogue
// (`label->text = Tr(...)`, or through a helper that passes that text on before another call
// of the catalogue): the text equals the one the catalogue made last. Any other text clears
// it, and a text changed in place (`+=`) no longer reads as made, so its old recipe is not used;
// such labels are relabelled by their text alone (engine/i18n/Remake.h).

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "engine/i18n/Remake.h"

namespace engine::ui {

class LabelText : public std::string {
public:
    LabelText() = default;
    LabelText(const char* text) : std::string(text) { Adopt(); }
    LabelText(std::string text) : std::string(std::move(text)) { Adopt(); }
    LabelText(const LabelText&) = default;
    LabelText(LabelText&&) noexcept = default;
    LabelText& operator=(const LabelText&) = default;
    LabelText& operator=(LabelText&&) noexcept = default;

    LabelText& operator=(const std::string& text) { return Take(text); }
    LabelText& operator=(std::string&& text) { return Take(std::move(text)); }
    LabelText& operator=(std::string_view text) { return Take(std::string(text)); }
    LabelText& operator=(const char* text) { return Take(std::string(text)); }

    // How the catalogue made this text, while it still reads as made; null otherwise.
    i18n::Recipe recipe() const { return recipe_ && recipe_->shown == *this ? recipe_ : nullptr; }
    // A text with the recipe that made it (a relabelled text).
    void Set(std::string text, i18n::Recipe recipe) {
        std::string::operator=(std::move(text));
        recipe_ = std::move(recipe);
    }

    // For the failure messages of tests: a label's text prints as a text.
    friend void PrintTo(const LabelText& text, std::ostream* os);

private:
    template <class S>
    LabelText& Take(S&& text) {
        std::string::operator=(std::forward<S>(text));
        Adopt();
        return *this;
    }
    void Adopt() { recipe_ = i18n::MadeLast(*this); }

    i18n::Recipe recipe_;
};

}  // namespace engine::ui
