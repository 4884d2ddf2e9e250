#pragma once
// The player's settings as controls, one for each row of the settings table, in its order:
// a switch for an on/off setting, a volume slider under the switch it belongs to, and a
// choice of text sizes. The settings screen of the menu and the pause panel of a mission show
// the same list. Each control changes its setting through ChangeSetting (which saves), and the
// list shows the settings as they stand each time it is shown.
//
//   <name>                 a column
//     "Switch_<name>"      kit::Switch of an on/off row ("Switch_Music")
//     "Slider_<name>"      a caption and a kit::Slider of a volume row ("Slider_MusicVolume/Slider")
//     "Choice_<name>"      a label and a tab bar "Tab_100", "Tab_115", "Tab_130"
//     "Choice_Language"    a label and a tab bar "Tab_en", "Tab_ru", ...: each language by its
//                          own name; while the setting follows the system, its language is on

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace scenes {

struct SettingsList {
    engine::GameObject* root = nullptr;
    // The switches by stored key ("music"), for screens that keep their own references.
    std::map<std::string, engine::ui::Toggle*> switches;
};

SettingsList BuildSettingsList(engine::GameObject* parent, const std::string& name = "Settings");

}  // namespace scenes
