#pragma once
// The state of the running mission: the year, the four stocks, the player's regions, the
// factories and the production rates. It is process-wide and outlives scenes; the balance
// manager resets it before every scene change, so each mission starts clean.

#include <cstdint>
#include <vector>

#include "campaign/Factory.h"
#include "engine/core/Object.h"

class Region;

class GameData {
public:
    // The resource bar follows the year by itself.
    static int32_t currenYear() { return _currenYear; }
    static void currenYear(int32_t value);

    // The stocks are signed: events may take them below zero; only food is kept at 0 or more
    // by the year cycle.
    static int32_t Gold() { return _gold; }
    static void Gold(int32_t value) { _gold = value; }
    static int32_t Wood() { return _wood; }
    static void Wood(int32_t value) { _wood = value; }
    static int32_t Iron() { return _iron; }
    static void Iron(int32_t value) { _iron = value; }
    static int32_t Food() { return _food; }
    static void Food(int32_t value) { _food = value; }

    // The player's regions (owner 0), each at most once; kept by the regions themselves.
    static std::vector<engine::Ref<Region>> regions;

    static std::vector<Factory> goldFactory;
    static std::vector<Factory> woodFactory;
    static std::vector<Factory> ironFactory;
    static std::vector<Factory> foodFactory;

    static float goldRate;
    static float woodRate;
    static float ironRate;
    static float foodRate;

private:
    static int32_t _currenYear;
    static int32_t _gold;
    static int32_t _wood;
    static int32_t _iron;
    static int32_t _food;
};
