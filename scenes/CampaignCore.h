#pragma once
// What every campaign scene holds, the mission played ("GameMap") and the tutorial mission
// ("GameMap_Tutorial") alike. Each scene places its own components between the core and the
// screen (mission targets, random events, rivals, cards, chests, boosts), in its own order:
// creation order is subscription order.

class CardManager;
class ProgressController;

namespace scenes {

// The scene's services, input and sound; the map area with the shipped maps; the settings'
// controller; then, in this order, the year cycle, the region keeper (placing the mission's map
// in the map area, in the players' colours) and the battles. Returns the year cycle.
ProgressController* BuildCampaignCore();

// The scene's card service, the one kept from start-up when there is one, with the armies'
// pictures.
CardManager* PlaceCardService();

// The campaign screen over the map: its panels, the HUD after them, then the results.
void BuildCampaignScreen();

}  // namespace scenes
