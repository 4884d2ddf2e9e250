// "Map_Tutorial": the mission map while the tutorial is unfinished.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/Placeholder.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildMapTutorial(engine::Scene&) { BuildPlaceholder("Realms", "Tutorial map"); }

}  // namespace scenes
