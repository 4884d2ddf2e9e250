#pragma once
// One reset for all process-wide state.
//
// The contract: every static of the game that a test or a relaunch must see fresh registers
// here. That is single instances (`instance`, `controller`), static events (`E_...`, cleared),
// static state such as the running mission, the shared data assets, service locators, caches
// and test hooks. The registration sits in the .cpp that defines the static, right beside it,
// so the static and its reset are linked into a program together:
//
//     Compass* Compass::instance = nullptr;
//     engine::Event<> Compass::E_Turned;
//     static const engine::StaticReset resetStatics("Compass", [] {
//         Compass::instance = nullptr;
//         Compass::E_Turned.Clear();
//     });
//
// A reset puts its piece back to what a freshly started program holds (a cleared event, a null
// instance, the shipped values of an asset), never to a value a particular test likes; fixtures
// set that themselves after the reset.
//
// All() runs every reset in a fixed order: stage by stage as listed in Stage, and by name
// within a stage (the order of static initialisation across files is not defined, so it does
// not decide anything). Relaunch() does the same but leaves the Platform stage alone.
//
// Registering is safe during static initialisation (the list is a function-local static) and
// from any file. Reset functions run on the main thread, outside a frame.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class StaticReset {
public:
    enum class Stage {
        // The object tree goes first (Engine::Shutdown): OnDestroy and OnDisable still find
        // the statics they clear and the events they leave.
        Scenes = 0,
        // The game's statics: instances, events, mission state, data assets, hooks.
        Game = 1,
        // The engine's own state beneath the game: time, input, random, log listeners, queues.
        Engine = 2,
        // What the front end chose for this process (the data folder, the screen size, the log
        // echo, the main thread): a relaunch of the game in the same process keeps it.
        Platform = 3,
    };

    // Registers `reset` under `name` (the class or the piece: "Compass", "Input").
    StaticReset(std::string name, std::function<void()> reset, Stage stage = Stage::Game);

    static void Add(std::string name, std::function<void()> reset, Stage stage = Stage::Game);

    // Every registered piece back to its state at program start.
    static void All();
    // The same minus the Platform stage: what `restart` runs between a quit and the next launch.
    static void Relaunch();

    // The registered names in the order All() runs them.
    static std::vector<std::string> Names();
};

}  // namespace engine
