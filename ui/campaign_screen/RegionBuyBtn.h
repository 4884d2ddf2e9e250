#pragma once
// The purchase button of the region purchase canvas, and the notice shown when the rival
// declines the offer (closed by a tap on the popup tint).

#include "engine/core/Component.h"

class RegionBuyBtn : public engine::Component {
public:
    void BuyAction();
    void ShowHint();
    void HideHint();

    void Awake() override;
    void OnDestroy() override;
};
