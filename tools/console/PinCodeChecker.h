#pragma once
// The pin pad in front of the debug console. Digit keys add to the entry, shown as one "X"
// per digit; the enter key opens the console when the entry is the pin. A wrong entry changes
// nothing and stays until cleared. The pin and the entry are never logged or shown, and are
// compared in constant time. An empty pin (a settings file without one) opens nothing.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class PinCodeChecker : public engine::Component {
public:
    std::string pincode;  // from the game's settings
    std::string enterCode;
    engine::Ref<engine::ui::Text> text;  // the masked display
    engine::Ref<engine::GameObject> canvas;  // the debug console

    static constexpr size_t kMaxLength = 16;  // the display's room; longer entries are cut

    void AddItem(const std::string& s);
    void ClearPin();
    void CheckPinCode();
    void SetText();

    // Equal texts, in a time that depends on their lengths only.
    static bool SameCode(const std::string& a, const std::string& b);
};
