#pragma once
// A screen: a top-level canvas in Expand mode (the whole 1080 x 1920 reference is visible on
// any phone or tablet, the long side extends), a night background over all of it, and a
// content root kept inside the safe area (house margins and the device's notches).
//
//   <name>            Canvas (Expand), sortingOrder
//     "Background"    Image, night, fills the screen, takes no taps
//     "Content"       SafeArea: put the screen's controls here

#include <string>

#include "engine/core/GameObject.h"

namespace scenes::kit {

// Returns "Content". Pass `parent` to nest the screen's canvas in another (it then draws at
// its own sortingOrder); `background` false leaves the screen see-through (over the map).
engine::GameObject* Screen(engine::GameObject* parent, const std::string& name, int sortingOrder = 0,
                           bool background = true);

}  // namespace scenes::kit
