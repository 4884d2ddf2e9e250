// The game in a browser: the same launch as `realms play`, with the browser's animation frame
// as the main loop. The page (index.html) mounts the saved data folder from IndexedDB, takes
// the one-tab lock and then calls main; the packed file system holds the assets and fonts.

#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/Frontend.h"
#include "app/GameSession.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/Fonts.h"
#include "engine/render/Window.h"
#include "web/WebPage.h"

namespace {

struct Game {
    engine::render::Window window;
    engine::render::AudioDevice audio;
    bool ended = false;
};

Game* g_game = nullptr;

void End() {
    Game& game = *g_game;
    if (game.ended) return;
    game.ended = true;
    emscripten_cancel_main_loop();
    game.window.EndLoop();
    app::EndGame();
    game.audio.Close();
    engine::render::Fonts::Shutdown();
    web::SyncData();  // the quit saved; keep it
    web::ShowEnded();
}

void Frame() {
    Game& game = *g_game;
    if (game.ended) return;
    const uint64_t before = game.window.framesDrawn();
    const double startedAt = emscripten_get_now();
    if (!game.window.Step()) {
        End();
        return;
    }
    if (game.window.framesDrawn() != before)
        web::NoteFrameDrawn(game.window.framesDrawn(), emscripten_get_now() - startedAt);
}

}  // namespace

int main() {
    // The packed file system's folders (see web/CMakeLists.txt) and the IndexedDB mount.
    setenv("REALMS_ASSETS", "/assets", 1);
    setenv("REALMS_FONT_DIR", "/fonts", 1);
    engine::Application::persistentDataPath(web::kDataFolder);

    g_game = new Game();  // lives as long as the page
    std::string error;
    engine::render::Window::Options options;
    const web::ScreenSize screen = web::CanvasSize();
    options.width = screen.width;
    options.height = screen.height;
    if (!g_game->window.Open(options, error) || !app::StartFonts(error)) {
        std::cerr << "realms: " << error << "\n";
        web::ShowError(error);
        return 1;
    }
    g_game->audio.Open();  // the page resumes the browser's audio at the first touch
    if (uint64_t seed = 0; web::SeedFromPage(seed)) engine::Random::InitState(seed);
    app::StartGame();
    if (!g_game->window.BeginLoop(&g_game->audio)) return 1;
    web::OnPageHide([] { web::SyncData(); });
    // 0: the browser's animation frame paces the loop; main returns and the page keeps running.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
