#pragma once
// The scene's sound and display: the sound manager, which applies the player's music and
// effect settings as the scene opens (the save files may have changed them since the last
// scene), the display settings (text size, fullscreen and its keys), and the game's sound
// player with its music loop, effects and tap clicks.

namespace scenes {

// Call it before the campaign's controllers: the sound player judges a year's battles before
// they are fought.
void PlaceSound();

}  // namespace scenes
