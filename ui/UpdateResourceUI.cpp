#include "ui/UpdateResourceUI.h"

#include "engine/core/GameObject.h"

void UpdateResourceUI::UpdateUI() {
    // The year counter ("3/20 year") is drawn by the campaign screen, which reads the year and
    // the mission's limit; until it exists there is nothing to redraw.
}

UpdateResourceUI* UpdateResourceUI::OnMainCamera() {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    return camera ? camera->GetComponent<UpdateResourceUI>() : nullptr;
}
