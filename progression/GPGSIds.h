#pragma once
// The game-services identifiers of the achievements, as registered with the game services.

class GPGSIds {
public:
    static constexpr const char* achievement_first_steps = "achievement_first_steps";
    static constexpr const char* achievement_yeoman = "achievement_yeoman";
    static constexpr const char* achievement_knight = "achievement_knight";
    static constexpr const char* achievement_baron = "achievement_baron";
    static constexpr const char* achievement_lord = "achievement_lord";
};
