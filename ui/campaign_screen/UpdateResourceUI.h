#pragma once
// The resource bar of the campaign screen (on the scene's main camera object): the year
// counter ("3/20 year") and the four stocks, whose figures close a fifth of the gap to the
// stock every frame and snap to it once the gap is below 10. In steady state it writes nothing.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class UpdateResourceUI : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text_year;
    engine::Ref<engine::ui::Text> text_gold;
    engine::Ref<engine::ui::Text> text_wood;
    engine::Ref<engine::ui::Text> text_iron;
    engine::Ref<engine::ui::Text> text_food;
    // The values now shown; one below each stock when the bar is made, so the first frame
    // writes every label.
    int32_t displayGold = 0, displayWood = 0, displayFood = 0, displayIron = 0;

    // Rewrites the year counter.
    void UpdateUI();

    // One frame's step of an animated counter toward the stock.
    static int32_t Step(int32_t shown, int32_t stock);

    // The bar on the object named "Main Camera", or none.
    static UpdateResourceUI* OnMainCamera();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int32_t shownYear_ = -1;
};
