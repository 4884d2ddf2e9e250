#pragma once
// One entry of the briefing's boost list: the boost's icon, its name (child "Text") and, from
// two units up, how many the player owns (child "Text_count"). A tap selects it for the next
// mission. The same row shows the boost last selected. A button on the entry is greyed while
// the pick's check refuses it (the limit reached, none left), and a tap on it then has the
// selector say why.

#include <cstdint>

#include "balance/Boost.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class BoostSlot : public engine::Component {
public:
    Boost boost;
    int32_t count = 0;  // units owned
    engine::Ref<engine::ui::Image> icon;

    void SetData(const Boost& boost) { SetData(boost, 1); }
    void SetData(const Boost& boost, int32_t count);
    void SetData(const BoostSlot& other) { SetData(other.boost, other.count); }
    void UpdateUi();
    // A tap on the entry.
    void SelectBtn();
    // A tap on the greyed entry.
    void RefusedTap();

    void Update() override;
};
