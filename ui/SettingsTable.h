#pragma once
// Every saved setting of the player, in one table. The table builds the settings asset's
// members and stored keys, the controller's properties and change events, the shipped values
// and the rows the settings screen and the pause panel list. A new setting is one row here,
// plus whatever applies it.
//
// A row: X(member, "stored key", type, shipped value, control, control name, "label", change
// event, (the event's arguments)). Stored keys never change once shipped; the screens list the
// rows in this order. The controls: Switch (on/off), Volume (a slider from 0 to 1 beside the
// switch of the row before it), TextSize (a choice of 100, 115 and 130 %), Language (a choice of
// English and every language the game ships, each by its own name; the setting holds the
// language's code, and "" follows the system's language).

#include <cstdint>
#include <string>

#include "engine/i18n/LanguageLabel.h"

#define REALMS_SETTINGS(X)                                                                                   \
    X(music, "music", bool, true, Switch, "Music", "Music", E_MusicChange, (bool))                           \
    X(musicVolume, "musicVolume", float, 1.0f, Volume, "MusicVolume", "Music volume", E_MusicVolumeChange,    \
      (float))                                                                                               \
    X(effect, "effect", bool, true, Switch, "Effects", "Sound effects", E_EffectChange, (bool))              \
    X(effectVolume, "effectVolume", float, 1.0f, Volume, "EffectsVolume", "Effects volume",                  \
      E_EffectVolumeChange, (float))                                                                         \
    X(showYearRezult, "showYearRezult", bool, false, Switch, "YearResult", "Show the result of every year",  \
      E_ShowYearRezultChange, ())                                                                            \
    X(textSize, "textSize", int32_t, 100, TextSize, "TextSize", "Text size", E_TextSizeChange, (int32_t))    \
    X(language, "language", std::string, "", Language, "Language", engine::i18n::kLanguageLabel, E_LanguageChange, \
      (const std::string&))                                                                                  \
    X(fullscreen, "fullscreen", bool, false, Switch, "Fullscreen", "Fullscreen", E_FullscreenChange, (bool))

// The text sizes a player may pick, in per cent of the house type scale.
inline constexpr int32_t kTextSizes[] = {100, 115, 130};
