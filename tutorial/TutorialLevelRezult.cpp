/*
 * Ends the tutorial mission, by finishing or by skipping it, and pays its one-time reward. Both
 * entry points branch on tutorialComplete, which Grant sets, so whichever runs first pays and
 * later calls of either take the repeat path. Grant leaves its outcome in the static
 * ChestManager::lastAdd, so it has to run before the result screen is opened.
 */
#include "tutorial/TutorialLevelRezult.h"

#include "engine/core/Debug.h"
#include "persistence/CloudSave.h"
#include "persistence/PersistantSave.h"
#include "progression/play/ChestManager.h"
#include "services/analytics/Analytics.h"
#include "startup/SceneLoader.h"
#include "ui/campaign_screen/ShowLevelRezult.h"

namespace {
// A null playerData falls back to the shared record.
PlayerDataSO& Data(PlayerDataSO* p) { return p ? *p : PlayerDataSO::Shared(); }

void OpenResult(int gems) {
    if (ShowLevelRezult::instance)
        ShowLevelRezult::instance->ShowRezult(true, gems);
    else
        engine::Debug::LogError("[TutorialLevelRezult] ShowLevelRezult not set!!!");
}
}  // namespace

void TutorialLevelRezult::Grant() {
    PlayerDataSO& data = Data(playerData);
    // The flag and the diamonds first: adding the chest saves, and that save then holds the
    // whole reward, so a game closed right after never grants it twice.
    data.tutorialComplete = true;
    data.diamonds(data.diamonds() + kTutorialDiamonds);
    // Set before AddChest and put back to NONE on both failure paths, so after Grant it reads IRON
    // only if the chest went in. The flag and the diamonds stay either way.
    ChestManager::lastAdd = ChestType::IRON;
    if (!ChestManager::instance) {
        engine::Debug::LogError("[TutorialLevelRezult] ChestManager not set!!! No iron chest added");
        ChestManager::lastAdd = ChestType::NONE;
    } else if (!ChestManager::instance->AddChest(ChestType::IRON)) {
        // A full chest list keeps its chests; the result must not show one that was not added.
        ChestManager::lastAdd = ChestType::NONE;
    }
}

void TutorialLevelRezult::SaveEverywhere() {
    Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant();
    CloudSave::Save();
}

void TutorialLevelRezult::ShowTutorialResult() {
    if (!Data(playerData).tutorialComplete) {
        Grant();
        OpenResult(kTutorialDiamonds);
        services::Analytics::Instance().LogEvent("TutorialComplete");
        engine::Debug::Log("Tutorial complete!");
        SaveEverywhere();
    } else {
        // A repeat adds no chest, so a type left here by an earlier grant is cleared before the
        // result opens.
        ChestManager::lastAdd = ChestType::NONE;
        OpenResult(0);
        services::Analytics::Instance().LogEvent("Second_TutorialComplete");
        engine::Debug::Log("Second tutorial complete!");
    }
}

void TutorialLevelRezult::SkipTutorial() {
    // The first skip ends inside this branch with the flag now set; a second call finds it set and
    // goes on to save and leave.
    if (!Data(playerData).tutorialComplete) {
        Grant();
        return;
    }
    services::Analytics::Instance().LogEvent("TutorialSkip");
    engine::Debug::Log("Tutorial skiped!");
    SaveEverywhere();
    if (ShowLevelRezult::instance) {
        ShowLevelRezult::instance->Continue();
    } else if (SceneLoader::instance) {
        SceneLoader::instance->LoadScene("MainMenu");
    } else {
        engine::Debug::LogError("[TutorialLevelRezult] SceneLoader not set!!! MainMenu not opened");
    }
}
