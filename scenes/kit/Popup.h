#pragma once
// A modal popup: a frame over a dimming tint that covers the whole screen and takes every
// tap meant for what lies beneath. It opens with the house panel motion (PanelOpen: 150 ms,
// growing from 0.92 and fading in) and closes with PanelClose (100 ms), then hides. While it
// is open it is a layer of the Back stack, so Escape (or the phone's Back) closes it first;
// it leaves the stack as soon as it starts closing, so a second Escape reaches the layer
// beneath. A tap on the tint closes it too, unless closeOnTint is off (a choice the player
// must make).
//
//   <name>            Canvas (drawn over the screen), Popup, BackHandler; starts hidden
//     "Tint"          the dimming tint (a tap closes)
//     "Frame"         solid dusk panel, a column that grows with its content, centred
//       "Title"       Heading (when a title is given)
// Add the popup's texts and buttons to frame().

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneEvent.h"

namespace scenes::kit {

class Popup : public engine::Component {
public:
    bool closeOnTint = true;
    // Raised once the popup has closed and hidden (after its closing motion).
    engine::SceneEvent<> onClosed;

    // Shows the popup and plays the opening motion (a popup closing opens again at once).
    void Open();
    // Plays the closing motion and hides it; does nothing when it is not open.
    void Close();
    // Open, and not closing.
    bool isOpen() const { return open_; }

    engine::GameObject* frame() const;
    engine::GameObject* tint() const;

private:
    void Hidden();
    bool open_ = false;
};

// Builds a hidden popup over the whole screen `parent` is on, drawn at `sortingOrder` (above
// the screen's other canvases). `width` is the frame's width in rp.
Popup* MakePopup(engine::GameObject* parent, const std::string& name, const std::string& title = {},
                 float width = 888, int sortingOrder = 100);

// A question before a choice that loses something: a hidden popup with the title, one line
// of what is at stake and two answers side by side, "Buttons/Button_Stay" (closes it) and
// "Buttons/Button_Go" (closes it and runs `go`). A tap on the tint is no answer. Open() it.
Popup* MakeConfirm(engine::GameObject* parent, const std::string& name, const std::string& title,
                   const std::string& stake, const std::string& stayLabel, const std::string& goLabel,
                   std::function<void()> go, int sortingOrder = 100);

}  // namespace scenes::kit
