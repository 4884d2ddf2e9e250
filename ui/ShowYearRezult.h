#pragma once
// The year result panel: what the year that just ended changed, and the event that struck.
// This is the start of that screen, with the operations the year cycle calls.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class ShowYearRezult : public engine::Component {
public:
    static ShowYearRezult* instance;

    engine::Ref<engine::ui::Text> gold;
    engine::Ref<engine::ui::Text> wood;
    engine::Ref<engine::ui::Text> iron;
    engine::Ref<engine::ui::Text> food;
    engine::Ref<engine::ui::Text> died;  // the population change
    engine::Ref<engine::GameObject> menu;
    engine::Ref<engine::GameObject> eventHint;

    // The year's stock changes of gold, wood and iron, the food figure and the population change.
    void ShowRezult(int goldProduction, int woodProduction, int ironProduction, int foodProduction, int diedCount);
    // The index of the event that struck, or a negative value for none.
    void ShowEventData(int eventId);
    void HideRezult();

    void Awake() override;
    void OnDestroy() override;
};
