// "Map_Tutorial": the mission map while the tutorial is unfinished, with the lesson its one
// open marker (scenes/tutorial/TutorialMapBuilder.cpp).

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "scenes/NoticePrefab.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesPrefab.h"
#include "scenes/SoundPrefab.h"
#include "scenes/tutorial/TutorialMapBuilder.h"
#include "tutorial/TutorialManager.h"

namespace scenes {

void BuildMapTutorial(engine::Scene&) {
    EnsureServices();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    PlaceSound();
    engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    tutorial::BuildTutorialMap();
    PlaceNotices();  // last: over the scene's other popups
}

}  // namespace scenes
