#include "ui/campaign_screen/RandomizeUI.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

void RandomizeUI::Start() {
    // The tilt draws from a source of its own, seeded by the element's name: decoration never
    // moves the mission's random draws, so a seeded mission plays the same with any screen.
    engine::RandomSource tilt(std::hash<std::string>{}(gameObject()->name));
    if (auto* rt = engine::ui::RectTransform::Of(gameObject())) rt->rotation = tilt.Range(-scale, scale);
}
