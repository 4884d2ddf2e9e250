/*
 * Collects the typed entry, masks it on the display and compares it with the pin when asked. A
 * match switches the console on and the pad off, then wipes the entry.
 */
#include "tools/console/PinCodeChecker.h"

#include <algorithm>

#include "services/analytics/Analytics.h"

void PinCodeChecker::AddItem(const std::string& s) {
    // An addition that would pass the limit is dropped whole: at 16 characters another digit
    // changes nothing.
    if (enterCode.size() + s.size() > kMaxLength) return;
    enterCode += s;
    SetText();
}

void PinCodeChecker::ClearPin() {
    enterCode.clear();
    SetText();
}

void PinCodeChecker::SetText() {
    if (engine::ui::Text* t = text.get()) t->text = std::string(enterCode.size(), 'X');
}

bool PinCodeChecker::SameCode(const std::string& a, const std::string& b) {
    // Unequal lengths set a bit that no later step clears, so "12" never equals "123"; the loop
    // still runs to the longer length.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}

void PinCodeChecker::CheckPinCode() {
    // An empty entry would equal an empty pin, hence the separate test.
    if (pincode.empty() || !SameCode(enterCode, pincode)) return;
    if (engine::GameObject* console = canvas.get()) console->SetActive(true);
    gameObject()->SetActive(false);
    // The right pin is not left on the pad for the next opening.
    ClearPin();
    services::Analytics::Instance().LogEvent("Debuger_enterValidePincode");
}
