/*
 * Turns the options into a run of the game without a window, and the run into an exit status.
 * Options and script are checked first, so that bad input ends the command before a game is
 * launched. Then one HeadlessGame goes through the start-up and, if asked, on to a chosen scene; a
 * ScriptRunner plays the steps on it, and spare frames up to the limit follow. Both loops look at
 * the same exit code and the runner's done state, so a failure or a quit skips what is left to
 * play. The picture comes last, before the game is ended.
 */
#include "app/HeadlessPlay.h"

#include <iostream>

#include "app/CommonOptions.h"
#include "app/Frontend.h"
#include "app/HeadlessGame.h"
#include "app/Script.h"
#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/Scene.h"
#include "engine/files/RegularFile.h"
#include "engine/render/Fonts.h"
#include "scenes/Scenes.h"
#include "startup/SceneLoader.h"

namespace app {

namespace {

constexpr int kDefaultFrames = 60;
constexpr int64_t kSceneFrames = 10 * 60;  // how long --scene waits for the start-up, and then its scene

// Either the engine or the game's own loader may be at work. The loader is tested for null first,
// as there may be none yet.
bool Loading() { return engine::SceneManager::IsLoading() || (SceneLoader::instance && SceneLoader::instance->loading()); }

std::string ActiveName() {
    const engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : "none";
}

// --scene: the start-up runs as always (services, configuration, save); once it has opened its
// next scene, NAME opens in its place through the scene loader, as the game opens scenes.
bool OpenScene(HeadlessGame& game, const std::string& scene, std::string& error) {
    int64_t n = 0;
    // The name is tested as well as the loading state, since "Title" can be open with no load
    // begun. 600 frames of 1/60 s make the 10 s of the message.
    while ((ActiveName() == "Title" || Loading()) && n++ < kSceneFrames)
        if (!game.Frame()) break;
    if (ActiveName() == "Title" || Loading()) {
        error = "the start-up did not leave \"Title\" within 10 s";
        return false;
    }
    // Tested after the wait, because the start-up is what brings the configuration. levelId counts
    // from 0 and the message from 1: levelId 4 is told as mission 5.
    if (scene == "GameMap" && !BalanceManager::GetMissionConfig()) {
        error = "no mission " + std::to_string(ActiveMissionData::levelId + 1) + " in the mission list";
        return false;
    }
    // Nothing is loaded when the start-up has itself opened the scene asked for.
    if (ActiveName() != scene) {
        if (!SceneLoader::instance) {
            error = "no scene loader to open \"" + scene + "\" with";
            return false;
        }
        SceneLoader::instance->LoadScene(scene);
        // n starts again at 0, so this wait has 600 frames of its own. The loop counts on
        // Loading() being true as soon as LoadScene returns; if it is not, no frame is played and
        // the check below decides.
        for (n = 0; Loading() && n < kSceneFrames; ++n)
            if (!game.Frame()) break;
    }
    if (ActiveName() != scene || Loading()) {
        error = "\"" + scene + "\" did not open (open: " + ActiveName() + ")";
        return false;
    }
    return true;
}

}  // namespace

std::string HeadlessPlayDetails() {
    return "With --headless the game runs exactly as in a window (services, save files in the data folder, the start-up, "
           "every scene change) on the software renderer without one, each frame 1/60 s of game time, as fast as the "
           "machine allows (no faster than the clock while a service request is open). It ends after --frames N, or at "
           "the end of --script FILE, with a real quit that saves. A step that cannot be done stops the run with "
           "FILE:LINE and the reason, exit status 1.";
}

int RunHeadlessPlay(const Invocation& inv) {
    HeadlessGame::Options options;
    const engine::Vec2Int size = ParseSize("--size", inv.Get("--size", "540x960"));
    options.width = size.x;
    options.height = size.y;
    if (inv.Has("--seed")) options.seed = ParseSeed(inv.Get("--seed"));
    const bool scripted = inv.Has("--script");
    // -1 stands for no limit: a script without --frames runs to its end, while a run with neither
    // stops after 60 frames.
    const int64_t frameLimit = inv.Has("--frames") ? ParseInteger("--frames", inv.Get("--frames"), 0, 100000000)
                                                   : (scripted ? -1 : kDefaultFrames);
    const std::string scene = inv.Get("--scene");
    const std::optional<int32_t> mission = MissionOption(inv);
    if (mission && scene != "GameMap") throw UsageError("--mission is for --scene GameMap");
    if (inv.Has("--scene")) {
        // Registered here because the name is checked before the game starts; an unknown one is
        // then a usage error, not a failed run.
        scenes::RegisterAll();
        if (!engine::SceneManager::IsRegistered(scene))
            throw UsageError("unknown scene '" + scene + "' (scenes: " + SceneNames() + ")");
    }
    ActiveMissionData::levelId = mission.value_or(0);

    // The whole script is read and checked before the game starts.
    const std::string scriptFile = inv.Get("--script");
    std::vector<ScriptStep> steps;
    if (scripted) {
        // A script is a small text file; a folder, a FIFO or a device is refused, never read.
        const engine::files::FileRead read = engine::files::ReadRegularFile(scriptFile, 16 * 1024 * 1024);
        if (read.outcome != engine::files::FileRead::Outcome::Read) {
            std::cerr << (read.error.empty() ? scriptFile + ": cannot be read" : read.error) << "\n";
            return kExitFailure;
        }
        try {
            steps = ParseScript(read.bytes);
        } catch (const ScriptError& e) {
            std::cerr << scriptFile << ":" << e.line << ": " << e.what() << "\n";
            return kExitFailure;
        }
    }

    int code = kExitOk;
    {
        // The inner block destroys the runner and then the game before the fonts are shut down
        // below it.
        HeadlessGame game(options);
        std::string error;
        if (!game.Start(error)) {
            std::cerr << "realms play: " << error << "\n";
            return kExitFailure;
        }
        if (!scene.empty() && !OpenScene(game, scene, error)) {
            std::cerr << "realms play: --scene " << scene << ": " << error << "\n";
            code = kExitFailure;
        }
        ScriptRunner runner(game, std::cout);
        for (size_t i = 0; code == kExitOk && i < steps.size() && !runner.done(); ++i) {
            // The limit is looked at between steps and does not cut one short. With --frames 100
            // and two steps "frames 80", the second starts at 80 and ends at 160; a third is not
            // begun.
            if (frameLimit >= 0 && game.frames() >= frameLimit) {
                std::cerr << scriptFile << ":" << steps[i].line << ": the run ended after " << frameLimit
                          << " frames (--frames) before this step\n";
                break;
            }
            try {
                runner.Run(steps[i]);
            } catch (const ScriptError& e) {
                std::cerr << scriptFile << ":" << e.line << ": " << e.what() << "\n";
                code = kExitFailure;
            }
        }
        // Frame() stands last in the condition, so it plays only when the tests before it hold. If
        // the script used 40 frames of --frames 100, 60 more follow; without a limit none do.
        while (code == kExitOk && !runner.done() && frameLimit >= 0 && game.frames() < frameLimit && game.Frame()) {
        }
        // Reached after a failed step too, so the picture can show where the run stopped. It must
        // come before End, which takes the scenes away.
        if (inv.Has("--out") && game.running()) {
            if (!game.Capture(inv.Get("--out"), error)) {
                std::cerr << "realms play: --out: " << error << "\n";
                code = kExitFailure;
            }
        }
        game.End();
    }
    engine::render::Fonts::Shutdown();
    return code;
}

}  // namespace app
