#pragma once
// How a shown text was made, so that it can be made again when the player switches language.
// Every text Tr, TrN and TrCtx answer comes with its recipe: the call that made it (context,
// source text, count and arguments). A label keeps the recipe of the text it was given
// (engine/ui/RelabelText.h), so two labels that read the same English from two calls
// (TrCtx("chest tile", "Open") and Tr("Open")) are each made again from their own call.
//
// The catalogue also remembers the recipes by the text they made, for a text that reached a
// label through a copy kept aside: that memory knows only the last call that made a given
// text. A switch (Catalogue::Use) starts a new generation; a text of the generation before (or
// of this one) is found in it. A text built from joined pieces, or not made through the
// catalogue, is not found and stays as it is; texts a screen refreshes by itself (counters,
// timers) are refreshed in the new language anyway.
//
// The memory is bounded: when it is full, only the texts still on some label are kept (the
// widget layer says which through SetShownTexts), else it starts over. A label's own recipe
// is kept with the label and never dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::i18n {

namespace detail {
struct Made {
    std::string context;
    std::string text;
    std::string plural;  // empty unless made by TrN
    bool counted = false;
    long long n = 0;
    std::vector<std::pair<std::string, std::string>> args;
};
}  // namespace detail

// One shown text and the call that made it. Shared and never changed once made.
struct MadeText {
    std::string shown;
    detail::Made made;
};
using Recipe = std::shared_ptr<const MadeText>;

// The recipe of the text the catalogue made last on this thread, when that text is `shown`;
// null otherwise. A label asks it as it is given a text: `label.text = Tr(...)` gives it the
// recipe of that very call.
Recipe MadeLast(std::string_view shown);

// The recipe the memory holds for `shown` (the last call that made it, in the generation before
// the last switch or in this one); null for a text the catalogue did not make.
Recipe RecipeOf(const std::string& shown);

// A text made again, in the language now in use, from its own call; remembered as made.
struct Remade {
    std::string text;
    Recipe recipe;
};
Remade Remake(const Recipe& recipe);

// The text again in the language now in use, when `shown` is a text of the generation before
// the last switch (or of this one); none otherwise.
std::optional<std::string> Remake(const std::string& shown);

// The texts now on labels; asked when the memory is full.
void SetShownTexts(std::function<std::vector<std::string>()> shownTexts);

namespace detail {
// Remembers a text the catalogue made, and that it was the last one made; answers its recipe.
Recipe Remember(std::string shown, Made made);
void NewGeneration();
std::string MakeAgain(const Made& made);
}  // namespace detail

}  // namespace engine::i18n
