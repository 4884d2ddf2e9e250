#pragma once
// The lesson's hints over a screen, from the widget kit. The overlay is a canvas above every
// layer of the screen (popups included); each hint is a hidden child the stage entries show
// and hide:
//
//   "Canvas_Tutorial"          Canvas (Expand), over everything
//     "Hint_<STAGE>"           TutorialHint, hidden; covers the screen
//       "Shade"                  the dimming around the hole
//         "Top" "Bottom" "Left" "Right"   tint, each takes the taps that land on it
//         "Guard"                over the hole: takes the taps off the control itself
//       "Pointer"                the pulsing arrow (ui-pointer)
//       "Box"                    parchment panel with the hint's "Text"
//         "Button_Next"          a note's button, completing its stage
//     "Button_Skip"            the skip control (SkipControl), above the hints

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "tutorial/GameTutorialStageType.h"

namespace scenes::tutorial {

// Above the campaign screen's popups (100) and its tint.
constexpr int kOverlayLayer = 200;

engine::GameObject* Overlay(int sortingOrder = kOverlayLayer);

struct HintSpec {
    GameTutorialStageType stage = GameTutorialStageType::WELCOME;
    std::string text;
    // The control to use; none for a note, which then has a button labelled `next`.
    std::function<engine::GameObject*()> target;
    std::string next;  // as shown, like `text`
    // What a note is about (a panel on the screen), which its box keeps clear of; none.
    std::function<engine::GameObject*()> about;
};

// A hidden hint under the overlay; returns its root "Hint_<STAGE>".
engine::GameObject* Hint(engine::GameObject* overlay, const HintSpec& plan);

// The skip control at the top of the overlay. A first tap by a new player grants the reward
// (`skip`) and asks whether to leave, which taps `skip` again; "Keep learning" stays.
// Returns the control, for the scene to put away once the lesson is over.
engine::GameObject* SkipControl(engine::GameObject* overlay, std::function<void()> skip);

}  // namespace scenes::tutorial
