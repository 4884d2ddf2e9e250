#pragma once
// The console's state panel: the open scene, the mission's year and stocks, the services'
// states (signed in or not, the remote configuration's last fetch, whether a video is ready,
// whether the store is up), the data folder and the game's version. Read afresh while shown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class StatePanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;

    void Refresh();
    static std::string Describe();

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};
