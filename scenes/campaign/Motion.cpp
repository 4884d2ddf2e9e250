#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Tween.h"
#include "scenes/campaign/CampaignScreen.h"

namespace scenes::campaign {

namespace {
// Plays the opening motion as its object is shown, whoever shows it (the campaign's
// components only switch objects on and off).
class OpenMotion : public engine::Component {
public:
    void OnEnable() override { engine::ui::Tweener::Play(gameObject(), engine::ui::Tween::PanelOpen()); }
};
}  // namespace

void OpensWithMotion(engine::GameObject* go) {
    if (go) go->AddComponent<OpenMotion>();
}

engine::ui::Button* OnTap(engine::ui::Button* button, std::function<void()> action) {
    button->onClick.AddListener(std::move(action));
    return button;
}

}  // namespace scenes::campaign
