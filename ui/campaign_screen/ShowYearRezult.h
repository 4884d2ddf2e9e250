#pragma once
// The year result panel: what the year that just ended changed (the four stocks and the
// population) and, when a random event struck, the event's text and icon in a block that
// makes the panel taller.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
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
    engine::Ref<engine::ui::Image> eventIcon;
    engine::Ref<engine::ui::Text> eventText;
    float smallSize = 0;  // the panel's height without the event block (set with the scene)
    float baseSize = 0;   // with it: the panel's height when the component starts

    // The year's stock changes of gold, wood and iron, the food figure and the population change.
    void ShowRezult(int goldProduction, int woodProduction, int ironProduction, int foodProduction, int diedCount);
    // The index of the event that struck, or a negative value for none.
    void ShowEventData(int eventId);
    void HideRezult();
    // The panel is up (shown, and not closing).
    bool IsShown() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetHeight(float height);
};
