// `realms` / `realms play`: the game in a window, from the "Title" scene.

#include <SDL.h>

#include <iostream>

#include "app/Commands.h"
#include "app/CommonOptions.h"
#include "app/Frontend.h"
#include "engine/core/Scene.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/Fonts.h"
#include "engine/render/Window.h"
#include "engine/core/Engine.h"
#include "scenes/Scenes.h"
#include "startup/ServiceStartup.h"

namespace app {

namespace {

int Play(engine::render::Window::Options options) {
    std::string error;
    engine::render::Window window;
    if (!window.Open(options, error)) {
        std::cerr << "realms: no display to open a window on (" << error
                  << "); the headless commands work without one: 'realms shot SCENE --out F.png', 'realms --help'\n";
        return kExitFailure;
    }
    scenes::RegisterAll();
    if (!StartFonts(error)) {
        std::cerr << "realms: " << error << "\n";
        return kExitFailure;
    }
    engine::render::AudioDevice audio;
    audio.Open();  // without a sound card the game plays silently
    // The start-up scene's components reach the services as they wake.
    StartLocalServices();
    engine::SceneManager::LoadSceneImmediate("Title");
    // As on a phone, the game has focus once it is up: this first focus loads the save files.
    engine::Engine::SendFocus(true);
    window.Run(&audio);
    // The window has sent the quit notification and torn the scenes down; the services'
    // threads go last.
    StopLocalServices();
    audio.Close();
    engine::render::Fonts::Shutdown();
    return kExitOk;
}

int RunPlay(const Invocation& inv) {
    engine::render::Window::Options options;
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
    c.summary = "play the game in a window";
    c.usage = "realms [play] [--size WxH]";
    c.options = {{"--size", "WxH", "window size (default 540x960, shrunk to fit the screen)"}};
    c.run = RunPlay;
    return c;
}

}  // namespace app
