#pragma once
// The game's scenes, registered by name with the engine's SceneManager. One builder per
// file; RegisterAll (Scenes.cpp) lists them.

namespace engine {
class Scene;
}

namespace scenes {

// Registers every scene builder. Safe to call more than once.
void RegisterAll();

// The builders.
void BuildTitle(engine::Scene& scene);            // "Title": the start-up screen (TitleScene.cpp)
void BuildMainMenu(engine::Scene& scene);         // "MainMenu" (MainMenuScene.cpp)
void BuildMapTutorial(engine::Scene& scene);      // "Map_Tutorial" (MapTutorialScene.cpp)
void BuildGameMap(engine::Scene& scene);          // "GameMap": a mission being played (GameMapScene.cpp)
void BuildGameMapTutorial(engine::Scene& scene);  // "GameMap_Tutorial" (GameMapTutorialScene.cpp)

}  // namespace scenes
