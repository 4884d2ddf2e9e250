#pragma once
// One modal popup of a scene: it shows and hides itself, with the popup service's tint behind
// it (ShowPopup), and keeps its place in the service's list of open popups. Every show shows
// the tint and every hide hides it, whatever else is still open; a popup shown twice is listed
// twice, as the service's list has always counted. Without a popup service in the scene the
// popup still shows and hides, with no tint.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class ModalPopup : public engine::Component {
public:
    void Show();
    // Shows the popup with `text` in its first label (a text notice).
    void ShowText(const std::string& text);
    void Hide();

    // The popup behaviour of that object, given to it on first use; none for none.
    static ModalPopup* Of(engine::GameObject* go);
};
