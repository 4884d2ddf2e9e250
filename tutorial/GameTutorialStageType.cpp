/*
 * Turns a stage into its name through a table indexed by the enum's value.
 */
#include "tutorial/GameTutorialStageType.h"

#include <array>

namespace {
// The order must match the enum, value for value. When a stage is added, the enum, the count and
// this table change together: a missing name would leave a null pointer at the end, and a surplus
// one does not compile.
constexpr std::array<const char*, kTutorialStageCount> kNames{
    "WELCOME", "FIRST_STEPS", "SELECT_CREATE_ARMY_REGION", "OPEN_CREATE_ARMY", "CREATE_ARMY",
    "SELECT_MOVE_ARMY_REGION", "SELECT_ARMY", "SELECT_TARGET", "GRAB_REGION_ENDYEAR", "FOOD_INFO",
    "CLOSE_YEARD_RESULT", "GO_TO_UPDATE", "GO_TO_FOOD", "UPDATE_FOOD", "RESOURCES_INFO", "GO_TO_MAP",
    "SELECT_DIPL_REGION", "OPEN_DIPLOMATION", "BY_REGION_SET_LOW_PRISE", "BY_REGION_SET_LOW_PRISE_BUY",
    "BY_REGION_CLOSE_POPUP", "BY_REGION_SET_HIGHT_PRISE", "BY_REGION_SET_HIGHT_PRISE_BUY",
    "SELECT_MOVE_ARMY_REGION_2", "SELECT_ARMY_2", "SELECT_TARGET_2", "GRAB_REGION_ENDYEAR_2",
    "SELECT_MOVE_ARMY_REGION_3", "SELECT_ARMY_3", "SELECT_TARGET_3", "GRAB_REGION_ENDYEAR_3",
    "SELECT_MOVE_ARMY_REGION_4", "SELECT_ARMY_4", "SELECT_TARGET_4", "GRAB_REGION_ENDYEAR_4",
};
}  // namespace

std::string ToString(GameTutorialStageType stage) {
    const int i = static_cast<int>(stage);
    // Checked before indexing: 4 gives "CREATE_ARMY", while 35 gives "35".
    if (i < 0 || i >= kTutorialStageCount) return std::to_string(i);
    return kNames[static_cast<size_t>(i)];
}
