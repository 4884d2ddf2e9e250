/*
 * Carries the display settings from the settings asset to the engine, once on waking and
 * afterwards through the setting controller's events. The fullscreen keys change the setting, not
 * the window: the event raised by that change comes back to SetFullscreen. Apart from this, a loss
 * of focus stops the game clock, and its return puts back the scale that ran before.
 */
#include "ui/DisplaySettings.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "ui/LanguageSetting.h"
#include "ui/SettingController.h"

using engine::ui::Input;
using engine::ui::KeyCode;

void DisplaySettings::SetTextSize(int32_t percent) {
    // A size the screens do not offer (an edited save) is taken as the nearest one they do.
    int32_t best = kTextSizes[0];
    // A size must be strictly nearer to replace the best so far, so a tie keeps the earlier one:
    // if 100 stands before 120, a saved 110 becomes 100.
    for (int32_t size : kTextSizes)
        if (std::abs(size - percent) < std::abs(best - percent)) best = size;
    engine::ui::Text::SetTextScale(static_cast<float>(best) / 100.0f);
}

void DisplaySettings::SetFullscreen(bool on) { engine::Screen::fullScreen(on); }

void DisplaySettings::SetLanguage(const std::string& code) { ApplyLanguage(code); }

void DisplaySettings::Awake() {
    SettingController::E_TextSizeChange.Add(this, &DisplaySettings::SetTextSize);
    SettingController::E_FullscreenChange.Add(this, &DisplaySettings::SetFullscreen);
    SettingController::E_LanguageChange.Add(this, &DisplaySettings::SetLanguage);
    if (!settings) return;
    SetLanguage(settings->language);
    SetTextSize(settings->textSize);
    SetFullscreen(settings->fullscreen);
}

void DisplaySettings::Update() {
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if (!Input::GetKeyDown(KeyCode::F11) && !(alt && Input::GetKeyDown(KeyCode::Return))) return;
    if (!settings) return;
    // The row is used unchecked, so the settings table must keep one with the key "fullscreen".
    ChangeSetting(*FindSetting("fullscreen"), settings->fullscreen ? 0 : 1);
}

void DisplaySettings::OnApplicationFocus(bool focused) {
    // A second loss in a row must not be recorded, or the 0 just set would be kept as the running
    // scale.
    if (!focused && !stopped_) {
        runningScale_ = engine::Time::timeScale();
        engine::Time::timeScale(0);
        stopped_ = true;
    } else if (focused && stopped_) {
        engine::Time::timeScale(runningScale_);
        stopped_ = false;
    }
}

void DisplaySettings::OnDestroy() {
    if (stopped_) engine::Time::timeScale(runningScale_);
    SettingController::E_TextSizeChange.Remove(this, &DisplaySettings::SetTextSize);
    SettingController::E_FullscreenChange.Remove(this, &DisplaySettings::SetFullscreen);
    SettingController::E_LanguageChange.Remove(this, &DisplaySettings::SetLanguage);
}
