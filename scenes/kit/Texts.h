#pragma once
// Labels in the house type scale. Each is a Text on its own object named `name`, sized by the
// layout group it sits in (its height follows its text at the width it is given) and never
// growing past its text on the vertical, so a column of labels stays packed.
//
//   Title     72 rp, book face (screen titles)
//   Heading   52 rp, book face (panel titles, names)
//   Body      40 rp, sans
//   Figure    44 rp, sans bold with tabular digits (stocks, prices, counters)
//   Caption   32 rp, sans (secondary lines)
//
// The colour defaults to parchment, for dusk panels; pass Theme::ink on parchment and gold.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

engine::ui::Text* Title(engine::GameObject* parent, const std::string& name, const std::string& text,
                        engine::Color color = Theme::parchment);
engine::ui::Text* Heading(engine::GameObject* parent, const std::string& name, const std::string& text,
                          engine::Color color = Theme::parchment);
engine::ui::Text* Body(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Color color = Theme::parchment);
engine::ui::Text* Figure(engine::GameObject* parent, const std::string& name, const std::string& text,
                         engine::Color color = Theme::parchment);
engine::ui::Text* Caption(engine::GameObject* parent, const std::string& name, const std::string& text,
                          engine::Color color = Theme::parchment);

// The common form: a label of `size` in `face`, left and middle aligned.
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                        const char* face, engine::Color color);

}  // namespace scenes::kit
