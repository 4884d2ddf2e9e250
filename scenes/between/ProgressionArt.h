#pragma once
// The menu's progression services and their art: the card and chest managers (made only when
// the scene has none yet), with the picture and colour of every army kind and the picture and
// name of every chest type. The boost manager, with the boosts' pictures, comes with the
// mission briefing.

namespace scenes::between {

// Makes the missing managers on one object "Progression" and gives every manager its art.
void EnsureProgressionManagers();

}  // namespace scenes::between
