#pragma once
// The army token of the campaign map: a shield-shaped banner with the army's power on it, the
// picture of its kind, and the arrow of its march order. The campaign moves tokens by their
// object's position; a token follows that position on the map's rects every frame.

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
