#pragma once
// A one-line text field of the house look: a night well with a gold rim, a dimmed
// placeholder while it is empty and the typed text in body size. In a layout group it is at
// least a touch target high (112 rp preferred) and takes a share of the row's width, so a
// field and its button can split a row.
//
//   <name>            Image (night, gold rim), InputField
//     "Placeholder"   Caption, dimmed
//     "Text"          Body, the typed text

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"

namespace scenes::kit {

// `characterLimit` is in code points (0: none).
engine::ui::InputField* Field(engine::GameObject* parent, const std::string& name, const std::string& placeholder,
                              engine::ui::InputField::ContentType type = engine::ui::InputField::ContentType::Standard,
                              int characterLimit = 0);

}  // namespace scenes::kit
