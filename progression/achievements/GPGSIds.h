#pragma once
// The game-services identifiers of the five achievements. They are settings of the
// game-services registration: the values below are those of the local game services, and
// start-up may assign the identifiers of another registration before the sign-in runs
// AchievementManager::Init.

#include <string>

class GPGSIds {
public:
    static inline std::string achievement_first_steps = "achievement_first_steps";
    static inline std::string achievement_yeoman = "achievement_yeoman";
    static inline std::string achievement_knight = "achievement_knight";
    static inline std::string achievement_baron = "achievement_baron";
    static inline std::string achievement_lord = "achievement_lord";
};
