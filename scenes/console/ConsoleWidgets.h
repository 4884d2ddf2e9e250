#pragma once
// The few widgets the debug console is drawn with: house-style panels, buttons, labels and
// text fields in the console's own compact form (a developer tool shows more per screen than
// a player's screen, at the house's smallest readable size).

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace scenes::console {

namespace palette {
inline constexpr engine::Color kNight{0x1f / 255.0f, 0x1b / 255.0f, 0x3a / 255.0f, 1};
inline constexpr engine::Color kNight2{0x2a / 255.0f, 0x23 / 255.0f, 0x50 / 255.0f, 1};
inline constexpr engine::Color kDusk{0x3b / 255.0f, 0x2f / 255.0f, 0x5c / 255.0f, 1};
inline constexpr engine::Color kGold{0xe8 / 255.0f, 0xb6 / 255.0f, 0x4c / 255.0f, 1};
inline constexpr engine::Color kInk{0x2b / 255.0f, 0x21 / 255.0f, 0x18 / 255.0f, 1};
inline constexpr engine::Color kText{0.95f, 0.93f, 0.98f, 1};
inline constexpr engine::Color kBad{0xff / 255.0f, 0x7a / 255.0f, 0x6b / 255.0f, 1};
}  // namespace palette

inline constexpr int kBody = 40;
inline constexpr int kCaption = 32;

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
