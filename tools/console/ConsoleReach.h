#pragma once
// Where the debug console can be reached. It sits on the console's kept root and, every
// frame, lets the hidden buttons take taps only in the scenes the console serves ("MainMenu"
// and "GameMap") and only while neither the pin pad nor the console is open. Leaving those
// scenes closes the pad (clearing its entry) and the console.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ConsoleReach : public engine::Component {
public:
    std::vector<std::string> scenes{"MainMenu", "GameMap"};
    engine::Ref<engine::GameObject> hiddenButtons;
    engine::Ref<engine::GameObject> pinPad;
    engine::Ref<engine::GameObject> console;

    // Whether the console serves the open scene (a scene still loading does not count).
    bool InReach() const;
    // Closes the pin pad, dropping what was entered.
    void ClosePad();
    void CloseConsole();

    void Update() override;
};
