#pragma once
// The army token of the campaign map: a shield-shaped banner with the army's power on it, the
// picture of its kind, and the arrow of its march order, drawn over every region. The campaign
// moves tokens by their object's position; on the map a token stands where its region's layout
// (MapLayout.h) puts its slot: at the stand point, or, in a crowded region, in the region's one
// stack, where the first taken slot's token shows the count of the stack on a badge and the
// others hide under it (their arrows still show).

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The banner colour of the rivals' armies (the player's are white).
engine::Color ArmyEnemyColor();

// Builds a token (an object "Army" with its Army component) under `parent`.
engine::GameObject* ArmyTokenPrefab(engine::GameObject* parent);

}  // namespace scenes
