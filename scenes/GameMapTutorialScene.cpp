// "GameMap_Tutorial": the tutorial mission.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/Placeholder.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildGameMapTutorial(engine::Scene&) { BuildPlaceholder("Realms", "Tutorial mission"); }

}  // namespace scenes
