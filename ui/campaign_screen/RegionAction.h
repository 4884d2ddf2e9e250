#pragma once
// The region purchase canvas: the slider that sets how much of the gold stock to offer, and
// the region the player last tapped outside move mode.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Region;

class RegionAction : public engine::Component {
public:
    static RegionAction* regionAction;

    engine::Ref<engine::ui::Slider> slider;  // 0..1: a fraction of the gold stock
    engine::Ref<engine::ui::Text> text_gold;
    engine::Ref<Region> activeRegion;

    // The offer: truncate(slider value x gold stock); 0 without a slider.
    int32_t GetGold() const;
    // "Gold: " and the offer.
    void UpdateGold();
    // Slider to 0, canvas hidden.
    void HideCanvas();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
