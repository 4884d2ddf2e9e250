#pragma once
// Relabels the open screens after the player switched language: every label of every loaded
// scene (hidden ones too) whose text the catalogue made (engine/i18n/Remake.h) takes the same
// text in the language now in use; layouts follow at the next frame as for any change of text.
// Labels with names, figures or a player's own words were not made by the catalogue and stay.
// Returns how many labels changed.

namespace engine::ui {

int RelabelOpenScreens();

}  // namespace engine::ui
