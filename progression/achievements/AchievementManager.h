#pragma once
// The achievements reported to the game services: "First_steps", unlocked by the first won
// mission, and four counts of first wins. Inactive, and so silent, until the sign-in calls Init.
//
// The reports go to the game services (services::GameServices) through the two report
// functions; a test may put its own in, and while one is unset its reports are dropped.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class AchievementManager {
public:
    struct Achievement {
        std::string name;
        std::string id;
        int32_t maxProgress() const { return maxProgress_; }
        void maxProgress(int32_t value) { maxProgress_ = value; }

        Achievement(std::string id_, std::string name_) : name(std::move(name_)), id(std::move(id_)) {}
        Achievement(std::string id_, int32_t steps) : id(std::move(id_)), maxProgress_(steps) {}

    private:
        int32_t maxProgress_ = 0;
    };

    using Done = std::function<void(bool success)>;
    // Report a progress (100 unlocks) / add steps to an incremental achievement.
    static std::function<void(const std::string& id, double percent, Done done)> reportProgress;
    static std::function<void(const std::string& id, int32_t steps, Done done)> incrementAchievement;

    // The game-services client's calls, the report functions' defaults.
    static void GameServicesReportProgress(const std::string& id, double percent, Done done);
    static void GameServicesIncrement(const std::string& id, int32_t steps, Done done);

    static std::vector<Achievement> achievements;
    static std::vector<Achievement> levelNumberAchievements;
    static bool active;

    static void Init();
    static void AchievementSuccess(const std::string& name);
    // A first win of the mission with index lastlevel, counted when it is the mission played.
    static void LevelSuccess(int32_t lastlevel);
    static void CalculateAchivmentProgress(int32_t lastLevel);
    // Brings the achievements up to the first wins of missions 0 to wonLevels - 1, made while
    // nothing was reported (before the player signed in): each count gets the steps it lacks
    // on the game services, so reporting again adds nothing, and "First_steps" unlocks.
    static void ReportWonLevels(int32_t wonLevels);

    // The steps the game services hold, by achievement id (none for one without progress).
    using StepsDone = std::function<void(const std::vector<std::pair<std::string, int32_t>>& steps)>;
    static std::function<void(StepsDone done)> loadSteps;
    static void GameServicesLoadSteps(StepsDone done);
};
