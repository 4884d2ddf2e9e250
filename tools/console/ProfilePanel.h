#pragma once
// The console's profile panel: the player's progress as readable lines (level, diamonds,
// tutorial and sign-in flags, play time, cards, decks, chests, boosts). It reads the player
// data each time it shows and after each cheat, so it is never stale on screen.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "progression/records/PlayerDataSO.h"

class ProfilePanel : public engine::Component {
public:
    const PlayerDataSO* playerData = &PlayerDataSO::Shared();
    engine::Ref<engine::ui::Text> text;

    void Refresh();
    static std::string Describe(const PlayerDataSO& data);

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};
