#pragma once
// The debug console's widgets: the kit's panels, buttons and labels, set for a developer tool
// that packs more on a screen than a player's screen does. Rows of the console share their
// width evenly (Even), and every button label of the console is set at one size, so that a
// row of buttons reads evenly at every shape of screen.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Theme.h"

namespace scenes::console {

namespace palette {
inline constexpr engine::Color kNight = kit::Theme::night;
inline constexpr engine::Color kNight2 = kit::Theme::nightBar;
inline constexpr engine::Color kDusk = kit::Theme::dusk;
inline constexpr engine::Color kGold = kit::Theme::gold;
inline constexpr engine::Color kInk = kit::Theme::ink;
inline constexpr engine::Color kText = kit::Theme::parchment;
}  // namespace palette

inline constexpr int kBody = kit::Theme::body;
inline constexpr int kCaption = kit::Theme::caption;
// Every button label of the console: the longest ("Crystal", "Collapse") still fits a fifth
// of the narrowest row at this size.
inline constexpr int kButtonLabel = 36;
// The height of a row of buttons, and of a caption over it.
inline constexpr float kRowHeight = kit::Theme::buttonHeight;
inline constexpr float kCaptionHeight = 48;

// A rect child placed at `anchor` plus `pos` with `size` (pivot at the anchor).
engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 pos,
                        engine::Vec2 size);
// A rect child stretched over its parent with insets.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name, float left = 0, float top = 0,
                         float right = 0, float bottom = 0);
// A rounded dusk (or night) panel with its rim and shadow, on `go`.
engine::ui::Image* PanelLook(engine::GameObject* go, engine::Color color = palette::kDusk);
// A label stretched over its parent.
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter,
                        engine::Color color = palette::kText);
// A button with a "Text" label: gold (primary) or dusk with a gold rim (secondary). In a row
// it takes an even share of the width (Even); elsewhere, place it.
engine::ui::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& label,
                           std::function<void()> onClick, bool primary = false);

// In a layout group: `height` high (negative: left to the group) and an even share of the
// width, whatever the child's content asks for.
void Even(engine::GameObject* go, float height);
// A row of children sharing its width evenly, `height` high, in a column.
engine::GameObject* ButtonRow(engine::GameObject* parent, const std::string& name, float height = kRowHeight);

}  // namespace scenes::console
