#pragma once
// The game's icon lists (assets/art/icons.json) for the campaign's own picture slots: the
// army kinds' pictures of the card service and the event pictures of the event pool.

#include <string>
#include <vector>

class CardManager;
class EventManager;

namespace scenes::campaign {

// The ids of one list of the index ("armies", "events", ...), in their order; empty when the
// index cannot be read.
std::vector<std::string> IconList(const std::string& list);

// Gives the card service a picture for each army kind it has none for (the "armies" list in
// kind order, VILLAGER first).
void ArmyPictures(CardManager& cards);
// The event pool's pictures, by an event's iconId (the "events" list).
void EventPictures(EventManager& events);

}  // namespace scenes::campaign
