#pragma once
// The steps of the tutorial mission, in the order a new player takes them. Each name says what
// the player is asked to do; what happens when a step is done is set up by the tutorial scene.

#include <string>

enum class GameTutorialStageType : int {
    WELCOME = 0,
    FIRST_STEPS = 1,
    SELECT_CREATE_ARMY_REGION = 2,
    OPEN_CREATE_ARMY = 3,
    CREATE_ARMY = 4,
    SELECT_MOVE_ARMY_REGION = 5,
    SELECT_ARMY = 6,
    SELECT_TARGET = 7,
    GRAB_REGION_ENDYEAR = 8,
    FOOD_INFO = 9,
    CLOSE_YEARD_RESULT = 10,
    GO_TO_UPDATE = 11,
    GO_TO_FOOD = 12,
    UPDATE_FOOD = 13,
    RESOURCES_INFO = 14,
    GO_TO_MAP = 15,
    SELECT_DIPL_REGION = 16,
    OPEN_DIPLOMATION = 17,
    BY_REGION_SET_LOW_PRISE = 18,
    BY_REGION_SET_LOW_PRISE_BUY = 19,
    BY_REGION_CLOSE_POPUP = 20,
    BY_REGION_SET_HIGHT_PRISE = 21,
    BY_REGION_SET_HIGHT_PRISE_BUY = 22,
    SELECT_MOVE_ARMY_REGION_2 = 23,
    SELECT_ARMY_2 = 24,
    SELECT_TARGET_2 = 25,
    GRAB_REGION_ENDYEAR_2 = 26,
    SELECT_MOVE_ARMY_REGION_3 = 27,
    SELECT_ARMY_3 = 28,
    SELECT_TARGET_3 = 29,
    GRAB_REGION_ENDYEAR_3 = 30,
    SELECT_MOVE_ARMY_REGION_4 = 31,
    SELECT_ARMY_4 = 32,
    SELECT_TARGET_4 = 33,
    GRAB_REGION_ENDYEAR_4 = 34,
};

inline constexpr int kTutorialStageCount = 35;

// The stage's name as written above ("WELCOME"); the number for a value outside the list.
std::string ToString(GameTutorialStageType stage);
