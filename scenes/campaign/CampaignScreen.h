#pragma once
// The builders of the campaign screen ("GameMap"), one part of the screen each, all from the
// widget kit. GameMapScene.cpp places the campaign's components, then the map, the panels and
// last the HUD, whose buttons open the panels. Layers draw by their sorting order.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace scenes::campaign {

// Sorting orders of the screen's layers, bottom to top.
enum Layer : int {
    kMapLayer = 0,
    kHudLayer = 10,
    kHintLayer = 20,
    kPanelLayer = 30,
    kResultLayer = 60,
    kTintLayer = 90,
    kPopupLayer = 100,
};

// The screen's layers that one part opens from another (a HUD button opens a panel), filled
// in as the parts are built.
struct Layers {
    engine::Ref<engine::GameObject> missionPanel, infoPanel, armyList, upgrades, pause;
};

// The map's canvas and the area the region keeper places the map in (returned), fitted to the
// room between the top and bottom bars.
engine::GameObject* MapArea();

// The resource bar, the mission and information panels, the end-of-year and upgrade buttons
// and the rewarded-video button (the HUD). The panels they open are built by the parts below.
void Hud(Layers& layers);
// The region hint (action panel, information box), the purchase canvas and the army list.
void RegionPanels(Layers& layers);
// The production upgrade screen: the selection page and the four kind pages.
void UpgradePanels(Layers& layers);
// The pause panel; Escape with nothing else open opens it.
void PausePanel(Layers& layers);
// The year result and the level result.
void Results();
// The popup tint, the refusal notice and the info notice (ShowPopup).
void Popups();

// A button that calls `action` and clicks.
engine::ui::Button* OnTap(engine::ui::Button* button, std::function<void()> action);
// A dusk panel layer of its own canvas at `layer`, hidden, docked to the bottom of the safe
// area above the bottom bar, with a heading, a close button and a column for its content
// (returned). Escape closes it. It opens and closes with the house motion (show and hide the
// root through PanelMotion::SetShown). A modal sheet stands over a dimming tint that covers
// the whole screen, the bottom bar and the HUD included, and fades with it: nothing beneath
// takes a tap while it is open, and a tap on the tint closes it.
engine::GameObject* BottomSheet(const std::string& name, const std::string& title, int layer,
                                engine::GameObject** root = nullptr, bool modal = false);

}  // namespace scenes::campaign
