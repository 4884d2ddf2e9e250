#pragma once
// The scene's sound: the sound manager, which applies the player's music and effect switches
// as the scene opens (the save files may have changed them since the last scene), and the
// game's sound player with its music loop, effects and tap clicks.

namespace scenes {

// Call it before the campaign's controllers: the sound player judges a year's battles before
// they are fought.
void PlaceSound();

}  // namespace scenes
