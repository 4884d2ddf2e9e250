/*
 * Adds the action to the button's click listeners and returns the same button.
 */
#include <functional>

#include "scenes/campaign/CampaignScreen.h"

namespace scenes::campaign {

engine::ui::Button* OnTap(engine::ui::Button* button, std::function<void()> action) {
    button->onClick.AddListener(std::move(action));
    return button;
}

}  // namespace scenes::campaign
