// `realms` / `realms play`: the game in a window, from the "Title" scene.

#include <SDL.h>

#include <iostream>

#include "app/Commands.h"
#include "app/CommonOptions.h"
#include "app/Frontend.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/Scene.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/Fonts.h"
#include "engine/render/Window.h"
#include "scenes/Scenes.h"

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
    engine::SceneManager::LoadSceneImmediate("Title");
    window.Run(&audio);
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
