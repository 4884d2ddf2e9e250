/*
 * Builds the store line by picking a sentence for the boost's type and filling it from the boost's
 * value list. Stock amounts, years and army losses are read as whole numbers through BoostManager,
 * while rates come from the first value and are turned into percent. Stock amounts and rates carry
 * a sign; the other figures do not.
 */
#include "progression/screens/BoostEffect.h"

#include <cmath>

#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "progression/play/BoostManager.h"

namespace {

using engine::i18n::Number;
using engine::i18n::Tr;

// A figure with its sign, as a boost's change reads: "+1000", "-40".
std::string Signed(const std::string& figure) { return figure.front() == '-' ? figure : "+" + figure; }

// A rate step as a share of the rate a mission starts with (1): 0.25 reads "+25", one digit
// after the point at most ("+12.5").
std::string Rate(const std::vector<float>& value) {
    // 0.125 becomes 12.5 and -0.4 becomes -40. An empty list or a NaN counts as a change of 0, and
    // the emptiness test must come first because value[0] needs an element.
    const double v = value.empty() || std::isnan(value[0]) ? 0.0 : static_cast<double>(value[0]) * 100.0;
    return Signed(Number(v, 1));
}

std::string Stock(const Boost& b) { return Signed(Number(static_cast<long long>(BoostManager::Whole(b.value, 0)))); }

}  // namespace

std::string BoostEffect::Line(const Boost& b) {
    switch (b.type) {
        // TRANSLATORS: {amount} and {rate} carry their sign: "+1000", "+12.5".
        case EBoostType::TAKE_GOLD: return Tr("{amount} gold at the start", {{"amount", Stock(b)}});
        case EBoostType::TAKE_WOOD: return Tr("{amount} wood at the start", {{"amount", Stock(b)}});
        case EBoostType::TAKE_IRON: return Tr("{amount} iron at the start", {{"amount", Stock(b)}});
        case EBoostType::TAKE_FOOD: return Tr("{amount} food at the start", {{"amount", Stock(b)}});
        case EBoostType::MULTIPLUY_GOLD: return Tr("{rate} % gold a year", {{"rate", Rate(b.value)}});
        case EBoostType::MULTIPLUY_WOOD: return Tr("{rate} % wood a year", {{"rate", Rate(b.value)}});
        case EBoostType::MULTIPLUY_IRON: return Tr("{rate} % iron a year", {{"rate", Rate(b.value)}});
        case EBoostType::MULTIPLUY_FOOD: return Tr("{rate} % food a year", {{"rate", Rate(b.value)}});
        case EBoostType::EVENT_DISABLE: return Tr("One random event is off");
        case EBoostType::BALANCE_ADD_POPULATION_GROW_RATE:
                return Tr("{rate} % population growth a year", {{"rate", Rate(b.value)}});
        case EBoostType::AI_INACTIVE:
            return engine::i18n::TrN("Rivals wait {n} more year", "Rivals wait {n} more years",
                                     BoostManager::Whole(b.value, 0));
        case EBoostType::AI_ARMIES_SABOTAGE: {
            const int32_t loss = BoostManager::Whole(b.value, 0);
            const int32_t threshold = BoostManager::Whole(b.value, 1);
            // With a loss of 50 and a threshold of 200 the line reads "Rival armies over 200 power
            // lose 50". A threshold of 0 or less drops the condition from the sentence.
            if (threshold > 0)
                return Tr("Rival armies over {threshold} power lose {loss}", {{"threshold", threshold}, {"loss", loss}});
            return Tr("Rival armies lose {loss} power", {{"loss", loss}});
        }
    }
    // Reached only by a type with no case above; the row then gets an empty effect text.
    return {};
}
