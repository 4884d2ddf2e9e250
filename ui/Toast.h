#pragma once
// A short line that tells the player what just happened where nothing else on screen does: a
// refusal ("Win mission 3 to open mission 4"), a gain ("+2 diamonds"), a restore that found
// nothing. It shows over the screen for a few seconds and takes no taps, so it never stands
// between the player and a control. One per scene; without one (a simulated mission, a test
// without screens) Show does nothing but keep the line for whoever asks.
//
//   Toast (the canvas) / ToastLine (this component, PanelMotion)
//     Frame (a dusk pill)
//       Text

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

class Toast : public engine::Component {
public:
    static constexpr float kShownSeconds = 2.5f;
    static Toast* instance;

    engine::Ref<engine::ui::Text> text;

    // Shows `line` for kShownSeconds; a new line replaces the one on screen and starts the
    // time again.
    static void Show(const std::string& line);
    // Takes the line off the screen now, when a panel that needs the whole screen opens over
    // it (a year's or a mission's result, whose buttons it would lie over). Last() keeps it.
    static void Dismiss();
    // The line shown last, on screen or not (what a test or a script reads).
    static const std::string& Last();

    void Awake() override;
    void OnDestroy() override;

private:
    void Display(const std::string& line);
    engine::RoutineHandle hide_;
};
