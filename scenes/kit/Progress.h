#pragma once
// A progress bar and a badge.
//
// ProgressBar: a rounded night track with a filled bar over it; set the returned image's
// fillAmount (0..1) to move it.
//   <name>        Image (track)
//     "Fill"      Image, filled horizontally
//
// Badge: a small rounded mark in a parent's top-right corner (a count of new cards, a "!"),
// as wide as its text; it is outside its parent's layout.
//   <name>        Image (the mark)
//     "Text"      Caption, bold

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

engine::ui::Image* ProgressBar(engine::GameObject* parent, const std::string& name, float fraction,
                               engine::Color color = Theme::gold);

engine::ui::Text* Badge(engine::GameObject* parent, const std::string& name, const std::string& text,
                        engine::Color color = Theme::bad);

}  // namespace scenes::kit
