#pragma once
// The owner of a scene's modal popups and the dimming tint behind them. Every show operation
// shows the tint and every hide operation hides it, whatever else is still listed; a tap on
// the tint is broadcast (E_TintClick) so that whoever opened a popup can close it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class ShowPopup : public engine::Component {
public:
    static ShowPopup* instance;

    engine::Ref<engine::GameObject> tint;
    engine::Ref<engine::GameObject> diplomationFailPopup;
    engine::Ref<engine::GameObject> infoPopup;  // its first rich text label takes the text
    std::vector<engine::Ref<engine::GameObject>> activePopups;

    // A tap on the tint.
    static engine::Event<> E_TintClick;

    // The notice that a region purchase offer was refused.
    static void DiplomationFail();
    static void HideDiplomationFail();
    // A text notice.
    static void Info(const std::string& text);
    static void HideInfo();
    // Hides the tint and every listed popup; the list is kept.
    static void HideAllActivePopups();
    void TintClickAction();

    void Awake() override;
    void OnDestroy() override;
};
