#pragma once
// The mission information panel (on the "UpdateController" object): the realm's population,
// its gold production base and rate, next year's four productions and the food the people eat.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class UpdateUiInfo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> populationText;
    engine::Ref<engine::ui::Text> textArea;

    // Rewrites the panel; again after the player switched language (its lines are texts of
    // their own, which no relabelling remakes).
    void UpdateUI();
    void LateUpdate() override;

    // A float as the panel prints it: at most 7 significant digits ("2.5", "0.3333333").
    static std::string General(float value);

private:
    std::string language_;  // the language the panel was written in
};
