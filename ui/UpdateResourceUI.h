#pragma once
// The resource bar of the campaign screen (on the scene's main camera object). This is the
// start of that screen: the campaign asks it to redraw its year counter when the year changes.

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

    // Rewrites the year counter.
    void UpdateUI();

    // The bar on the object named "Main Camera", or none.
    static UpdateResourceUI* OnMainCamera();
};
