#pragma once
// A row of a list: an icon, a line of text with an optional caption under it, and a slot at
// the end for a control (a button, a switch, a figure). It is as high as its texts need at
// the width it gets, never lower than a touch target, and does not grow past that in a
// column, so a list stays packed.
//
//   <name>              Image (night, rounded), a row group
//     "Icon"            the icon (omitted for an empty id)
//     "Texts"           a column
//       "Text"          Body
//       "Caption"       Caption (omitted when empty)
//     "Trailing"        put the row's control here

#include <string>

#include "engine/core/GameObject.h"

namespace scenes::kit {

// Returns the row's object; find its parts by the child names above.
engine::GameObject* ListRow(engine::GameObject* parent, const std::string& name, const std::string& iconId,
                            const std::string& text, const std::string& caption = {});

}  // namespace scenes::kit
