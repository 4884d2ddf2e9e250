#pragma once
// The menu's progression services and their art: the card, chest and boost managers (made only
// when the scene has none yet), with the picture and colour of every army kind, the picture
// and name of every chest type and the picture of every boost.

namespace scenes::between {

// Makes the missing managers on one object "Progression" and gives every manager its art.
void EnsureProgressionManagers();

}  // namespace scenes::between
