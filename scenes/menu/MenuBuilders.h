#pragma once
// The builders of the "MainMenu" scene, one part of the menu each. MainMenuScene.cpp calls
// them in order; each returns what the later ones wire to.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

class MenuScreenManager;

namespace scenes::menu {

// The menu's frame on the screen: the top bar, the area between the bars (map and screens)
// and the tab bar.
struct MenuFrame {
    engine::GameObject* canvas = nullptr;   // the screen's content root
    engine::GameObject* topBar = nullptr;
    engine::GameObject* middle = nullptr;   // between the bars
    // The middle's first child: a column of the chest strip (its own row while it holds a
    // chest, so it never covers a marker) over the mission map, which takes the rest.
    engine::GameObject* board = nullptr;
    engine::GameObject* tabBar = nullptr;
};

MenuFrame BuildFrame();

// Where the toast stands: just above the tab bar, clear of its controls.
constexpr float kToastBottom = 168 + 16;

// The top bar: the diamond counter, the video button for diamonds, a place for the chest
// tiles ("ChestList") and the settings button.
void BuildTopBar(const MenuFrame& frame, MenuScreenManager* screens);

// The four tabs, each with its "Selected" highlight as first child.
void BuildTabBar(const MenuFrame& frame, MenuScreenManager* screens);

// A stretch of the mission map's road from `a` to `b` (rp inside `parent`): a rotated band,
// drawn under the markers. The tutorial's map lays the same road.
void MapRoad(engine::GameObject* parent, engine::Vec2 a, engine::Vec2 b);

// The mission map: the scroll view over the chain of segments, the map's controller and the
// level selector. Opens scrolled to the frontier mission.
void BuildMissionMap(const MenuFrame& frame);

// The offer to continue a saved mission ("Continue: Salt Coast, year 5 of 12"), a row under
// the mission map; nothing when there is no mission to continue.
void BuildContinue(const MenuFrame& frame);

// The briefing panel with its boost selection, over everything, hidden until a marker is
// tapped.
void BuildBriefing(const MenuFrame& frame);

// The overlay screens: store, armies, boost and settings.
void BuildScreens(const MenuFrame& frame, MenuScreenManager* screens);

// The settings' card that exports the save as a file and imports one.
void BuildSaveTransfer(engine::GameObject* parent);

// A sprite of the game's art at a fixed pixel size.
engine::ui::SpriteRef Art(const std::string& id, int pixels);

// A screen's frame: a dusk panel over the area between the bars with a title and a close
// button ("Button_Close"); returns the free area under the title.
engine::GameObject* ScreenFrame(engine::GameObject* screen, const std::string& title,
                                void (MenuScreenManager::*close)());
engine::GameObject* ScreenFrame(engine::GameObject* screen, const std::string& title, std::function<void()> close);

// A column that scrolls when its rows outgrow `parent` (a screen's body at a large text
// size); returns the column to fill.
engine::GameObject* ScrollingColumn(engine::GameObject* parent, const std::string& name);

// The About screen over the settings screen, hidden until the settings' About button opens it.
engine::GameObject* BuildAbout(engine::GameObject* settingsScreen);

}  // namespace scenes::menu
