#pragma once
// The debug console's widgets: the kit's panels, buttons and labels placed at fixed spots (a
// developer tool packs more on a screen than a player's screen does), and a one-line text
// field, which the kit does not have yet.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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

// A rect child placed at `anchor` plus `pos` with `size` (pivot at the anchor).
engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 pos,
                        engine::Vec2 size);
// A rect child stretched over its parent with insets.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name, float left = 0, float top = 0,
                         float right = 0, float bottom = 0);
// A rounded dusk panel with its rim and shadow, on `go`.
engine::ui::Image* PanelLook(engine::GameObject* go, engine::Color color = palette::kDusk);
// A label stretched over its parent.
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter,
                        engine::Color color = palette::kText);
// A button with a "Text" label: gold (primary) or dusk with a gold rim (secondary).
engine::ui::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& label,
                           engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, std::function<void()> onClick,
                           bool primary = false);
// A one-line field with a placeholder.
engine::ui::InputField* Field(engine::GameObject* parent, const std::string& name, const std::string& placeholder,
                              engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                              engine::ui::InputField::ContentType type);

}  // namespace scenes::console
