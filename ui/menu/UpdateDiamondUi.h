#pragma once
// The diamond counter of the menu. It follows the player's balance a fifth of the gap per
// frame and snaps once the step would be under 2 (a gap under 10), so a purchase of 2500 reads
// 500, 900, 1220, ... 2500.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "progression/records/PlayerDataSO.h"

class UpdateDiamondUi : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();
    int32_t displayDiamond = 0;

    // One frame of the counter's approach to `target` from `shown`.
    static int32_t Step(int32_t shown, int32_t target);

    void Awake() override;
    void Update() override;

private:
    void Show();
};
