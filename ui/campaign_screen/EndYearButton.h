#pragma once
// The "End year" button: one tap, one year. While the year's result is up the button is greyed
// and takes no tap, so a second tap cannot end another year behind the result; once the result
// is closed (or the year had none to show) it takes the next one.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
}

class EndYearButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;

    // Ends the year, unless the last year's result is still up.
    void Tap();
    // Whether a tap now ends a year.
    static bool TakesTap();

    void Update() override;
};
