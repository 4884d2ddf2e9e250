// `realms` / `realms play`: the game in a window, from the "Title" scene; with --headless the
// same game on a surface, played by frames and by a script (HeadlessPlay.cpp).

#include <SDL.h>

#include <iostream>

#include "app/Commands.h"
#include "app/CommonOptions.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/HeadlessPlay.h"
#include "engine/core/Application.h"
#include "engine/core/LogFile.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/Fonts.h"
#include "engine/render/Window.h"
#include "persistence/DataFolderLock.h"
#include "tools/console/DebugBase.h"

namespace app {

namespace {

int Play(engine::render::Window::Options options) {
    std::string error;
    persistence::DataFolderLock lock;
    if (!ReadyToStart(lock, error)) {
        std::cerr << "realms: " << error << "\n";
        return kExitFailure;
    }
    engine::render::Window window;
    if (!window.Open(options, error)) {
        std::cerr << "realms: no display to open a window on (" << error
                  << "); the game runs without one: 'realms play --headless', 'realms shot SCENE --out F.png'\n";
        return kExitFailure;
    }
    // The player's game keeps its log, all of it, for a report of what went wrong.
    engine::OpenLogFile(engine::LogFolder());
    if (!StartFonts(error)) {
        std::cerr << "realms: " << error << "\n";
        return kExitFailure;
    }
    engine::render::AudioDevice audio;
    audio.Open();  // without a sound card the game plays silently
    StartGame();
    // The window sends the quit notification and tears the scenes down when play ends; the
    // services' threads go last.
    window.Run(&audio);
    EndGame();
    audio.Close();
    engine::render::Fonts::Shutdown();
    return kExitOk;
}

int RunPlay(const Invocation& inv) {
    if (inv.Has("--debug-log")) Quarn::Utils::Components::Debug::DebugBase::keep = true;
    if (inv.Has("--headless")) return RunHeadlessPlay(inv);
    for (const char* only : {"--frames", "--script", "--out", "--scene", "--mission", "--mission-index"})
        if (inv.Has(only)) throw UsageError(std::string(only) + " is for --headless play");
    engine::render::Window::Options options;
    options.icon = engine::Application::assetsPath() + "/realms.svg";
    if (inv.Has("--size")) {
        const engine::Vec2Int size = ParseSize("--size", inv.Get("--size"));
        options.width = size.x;
        options.height = size.y;
    }
    const int code = Play(options);
    SDL_Quit();  // after the window has gone: SDL's own helpers (D-Bus, drivers) close here
    return code;
}

}  // namespace

Command PlayCommand() {
    Command c;
    c.name = "play";
    c.summary = "play the game in a window, or headless with a script";
    c.usage = "realms [play] [--size WxH] [--debug-log] [--headless [--frames N] [--script FILE] [--out F.png] [--scene NAME [--mission N]]]";
    c.details = HeadlessPlayDetails();
    c.options = {
        {"--size", "WxH", "window or picture size (default 540x960; a window shrinks to fit the screen)"},
        {"--debug-log", "", "keep the on-screen log (a shipped build removes it; toggle it with ` or five fingers)"},
        {"--headless", "", "play without a window, on the software renderer, 1/60 s of game time a frame"},
        {"--frames", "N", "headless: end after N frames (default 60 without a script)"},
        {"--script", "FILE", "headless: play the steps of FILE (see the README)"},
        {"--out", "F.png", "headless: write the last frame as a PNG"},
        {"--scene", "NAME", "headless: once the services have started, open NAME instead of the menu"},
        MissionOptionHelp("headless, with --scene GameMap: the mission to open (default 1)"),
        MissionIndexOptionHelp(),
    };
    c.run = RunPlay;
    return c;
}

}  // namespace app
