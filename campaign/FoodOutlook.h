#pragma once
// Next year's food against what the people will eat: the figures both hunger warnings show
// (the HUD's and the year result's), worked out in one place.

#include <cstdint>

class ProgressController;

struct FoodOutlook {
    enum class State { Enough = 0, Short, Famine };  // Famine: even the stores cannot cover the gap
    int32_t made = 0;  // next year's food production
    int32_t need = 0;  // what the realm's people eat in a year
    State state = State::Enough;

    // From the running mission's regions, factories and stock.
    static FoodOutlook Of(ProgressController& progress);
};
