#pragma once
// Applies the player's text size, language and fullscreen settings: the text size through the
// engine's text scale (every label of every screen, at the next frame), the language through the
// catalogue (ui/LanguageSetting.h: the open screens are relabelled at once), fullscreen through
// the window.
// F11 and Alt+Return switch fullscreen the way the settings switch does, so the choice is
// saved and the next start opens the same way. It applies the settings asset's values when it
// wakes and follows SettingController's change events.
//
// While the window has lost the focus the game clock stands still (routines, timers and the
// year's motions wait; the UTC chest timers do not), and it runs again with the focus.

#include <string>

#include "engine/core/Component.h"
#include "ui/SettingsSO.h"

class DisplaySettings : public engine::Component {
public:
    SettingsSO* settings = &SettingsSO::Shared();

    void SetTextSize(int32_t percent);
    void SetFullscreen(bool on);
    void SetLanguage(const std::string& code);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    float runningScale_ = 1;
    bool stopped_ = false;
};
