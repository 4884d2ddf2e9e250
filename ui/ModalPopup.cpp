/*
 * Switches a popup through PanelMotion and mirrors it in the popup service: a show adds the object
 * to the list of open popups, a hide takes it out, and both switch the shared tint.
 */
#include "ui/ModalPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/PanelMotion.h"
#include "ui/ShowPopup.h"

ModalPopup* ModalPopup::Of(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* popup = go->GetComponent<ModalPopup>()) return popup;
    return go->AddComponent<ModalPopup>();
}

void ModalPopup::Show() {
    PanelMotion::SetShown(gameObject(), true);
    if (ShowPopup* service = ShowPopup::instance) {
        PanelMotion::SetShown(service->tint.get(), true);
        service->activePopups.push_back(gameObject());
    }
}

void ModalPopup::ShowText(const std::string& text) {
    Show();
    if (auto* label = gameObject()->GetComponentInChildren<engine::ui::Text>(true)) label->text = text;
}

void ModalPopup::Hide() {
    PanelMotion::SetShown(gameObject(), false);
    if (ShowPopup* service = ShowPopup::instance) {
        PanelMotion::SetShown(service->tint.get(), false);
        auto& list = service->activePopups;
        // Takes out one entry, the earliest: after two shows a single hide leaves one behind, and
        // a hide with no show before it leaves the list as it was.
        if (auto it = std::find(list.begin(), list.end(), gameObject()); it != list.end()) list.erase(it);
    }
}
