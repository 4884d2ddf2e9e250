/*
 * Fills a scene with an event system and a canvas holding a plain backdrop, a title and a
 * subtitle.
 */
#include "scenes/Placeholder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "scenes/Build.h"

namespace scenes {

using namespace engine;

void BuildPlaceholder(const std::string& title, const std::string& subtitle) {
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    GameObject* canvas = build::Canvas("Canvas");
    build::FullImage(canvas, "Background", Color::FromBytes(34, 30, 62));
    build::Label(canvas, "Title", title, 96, {0.5f, 0.4f}, {0, 0}, {1000, 140}, Color::FromBytes(255, 244, 214));
    // Each label's own 40% height sits on its point: the title ends 84 units below the anchor and
    // the subtitle starts at 130 - 32 = 98, leaving a gap of 14.
    build::Label(canvas, "Subtitle", subtitle, 44, {0.5f, 0.4f}, {0, 130}, {1000, 80}, Color::FromBytes(200, 190, 230));
}

}  // namespace scenes
