#pragma once
// The game's sounds, all generated in code on first use and kept for the whole run (and in the
// data folder, so a later start reads them instead of making them again): a soft
// click for taps, the clash of a battle, the year-end chime (alone or after a battle), the
// victory fanfare and the defeat phrase, a coin for purchases, and three music loops: the calm
// one of the start-up, the menu's lighter air and the mission's march.
//
// Levels are set here once: every effect peaks at 0.6 or less and the music loop at 0.22, so
// the music under the loudest effect stays below 0.9 and never clips. The click is softer
// still, and the music loop is periodic so it repeats without a seam.

#include <string>
#include <vector>

#include "engine/ui/Audio.h"

class SoundBank {
public:
    static constexpr const char* kClick = "Click";
    static constexpr const char* kBattle = "Battle";
    static constexpr const char* kYearEnd = "YearEnd";
    static constexpr const char* kYearEndBattle = "YearEndBattle";
    static constexpr const char* kVictory = "Victory";
    static constexpr const char* kDefeat = "Defeat";
    static constexpr const char* kCoin = "Coin";
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kMenuMusic = "MenuMusic";
    static constexpr const char* kMissionMusic = "MissionMusic";

    // The clip of that name; none for a name the bank does not know.
    static engine::ui::AudioClipRef Get(const std::string& name);
    // Every name above, the music loops last.
    static const std::vector<std::string>& Names();
    // True for the names of the music loops.
    static bool IsMusic(const std::string& name);
};
