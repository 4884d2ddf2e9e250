#include "progression/screens/BoostEffect.h"

#include <cmath>
#include <cstdio>

#include "progression/play/BoostManager.h"

namespace {

// A rate step as a share of the rate a mission starts with (1): 0.25 reads "25 %".
std::string Percent(const std::vector<float>& value) {
    const float v = value.empty() || std::isnan(value[0]) ? 0.0f : value[0] * 100.0f;
    char text[32];
    if (std::fabs(v - std::round(v)) < 0.05f) std::snprintf(text, sizeof text, "%+.0f %%", v);
    else std::snprintf(text, sizeof text, "%+.1f %%", v);
    return text;
}

std::string Stock(const Boost& b, const char* resource) {
    const int32_t n = BoostManager::Whole(b.value, 0);
    return (n >= 0 ? "+" : "") + std::to_string(n) + " " + resource + " at the start";
}

}  // namespace

std::string BoostEffect::Line(const Boost& b) {
    switch (b.type) {
        case EBoostType::TAKE_GOLD: return Stock(b, "gold");
        case EBoostType::TAKE_WOOD: return Stock(b, "wood");
        case EBoostType::TAKE_IRON: return Stock(b, "iron");
        case EBoostType::TAKE_FOOD: return Stock(b, "food");
        case EBoostType::MULTIPLUY_GOLD: return Percent(b.value) + " gold a year";
        case EBoostType::MULTIPLUY_WOOD: return Percent(b.value) + " wood a year";
        case EBoostType::MULTIPLUY_IRON: return Percent(b.value) + " iron a year";
        case EBoostType::MULTIPLUY_FOOD: return Percent(b.value) + " food a year";
        case EBoostType::EVENT_DISABLE: return "One random event is off";
        case EBoostType::BALANCE_ADD_POPULATION_GROW_RATE: return Percent(b.value) + " population growth a year";
        case EBoostType::AI_INACTIVE: {
            const int32_t years = BoostManager::Whole(b.value, 0);
            return "Rivals wait " + std::to_string(years) + (years == 1 ? " more year" : " more years");
        }
        case EBoostType::AI_ARMIES_SABOTAGE: {
            const std::string loss = std::to_string(BoostManager::Whole(b.value, 0));
            const int32_t threshold = BoostManager::Whole(b.value, 1);
            if (threshold > 0) return "Rival armies over " + std::to_string(threshold) + " power lose " + loss;
            return "Rival armies lose " + loss + " power";
        }
    }
    return {};
}
