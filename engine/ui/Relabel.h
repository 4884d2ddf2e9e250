#pragma once
// Relabels the open screens after the player switched language: every label of every loaded
// scene (hidden ones too) whose text the catalogue made (engine/i18n/Remake.h) takes the same
// text in the language now in use, made again from the label's own call (RelabelText.h), or by
// its text alone when the label was given a copy; layouts follow at the next frame as for any
// change of text.
// Labels with names, figures or a player's own words were not made by the catalogue and stay.
// Returns how many labels changed.

namespace engine::ui {

int RelabelOpenScreens();

}  // namespace engine::ui
