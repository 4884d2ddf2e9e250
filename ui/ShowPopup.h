#pragma once
// The owner of a scene's modal popups and the dimming tint behind them. This is the start of
// that component, with the popup the region purchase opens when an offer is refused.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class ShowPopup : public engine::Component {
public:
    static ShowPopup* instance;

    engine::Ref<engine::GameObject> tint;
    engine::Ref<engine::GameObject> diplomationFailPopup;
    std::vector<engine::Ref<engine::GameObject>> activePopups;

    // A tap on the tint.
    static engine::Event<> E_TintClick;

    // The notice that a region purchase offer was refused.
    static void DiplomationFail();
    static void HideDiplomationFail();
    void TintClickAction();

    void Awake() override;
    void OnDestroy() override;
};
