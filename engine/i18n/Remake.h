#pragma once
// How a shown text was made, so that it can be made again when the player switches language:
// every text Tr, TrN and TrCtx answer is remembered by what it reads (its context, source text,
// count and arguments). A switch (Catalogue::Use) starts a new generation; Remake answers a
// text of the generation before in the language now in use, so the widget layer can relabel an
// open screen in place (engine/ui/Relabel.h). A text built from joined pieces, or not made
// through the catalogue, is not found and stays as it is; texts a screen refreshes by itself
// (counters, timers) are refreshed in the new language anyway.
//
// The memory is bounded: when it is full, only the texts still on some label are kept (the
// widget layer says which through SetShownFilter), else it starts over.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::i18n {

// The text again in the language now in use, when `shown` is a text of the generation before
// the last switch (or of this one); none otherwise.
std::optional<std::string> Remake(const std::string& shown);

// The texts now on labels; asked when the memory is full.
void SetShownTexts(std::function<std::vector<std::string>()> shownTexts);

namespace detail {
struct Made {
    std::string context;
    std::string text;
    std::string plural;  // empty unless made by TrN
    bool counted = false;
    long long n = 0;
    std::vector<std::pair<std::string, std::string>> args;
};
void Remember(const std::string& shown, Made made);
void NewGeneration();
std::string MakeAgain(const Made& made);
}  // namespace detail

}  // namespace engine::i18n
