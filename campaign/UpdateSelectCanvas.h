#pragma once
// The production upgrade screen: a page to choose a resource kind and one page of upgrade
// buttons per kind. With resetLoad set the pages keep the buttons authored on them; otherwise
// they are rebuilt from the upgrade balance when the screen starts.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

class UpdateSelectCanvas : public engine::Component {
public:
    engine::Ref<engine::GameObject> canvas_Select;
    engine::Ref<engine::GameObject> canvas_Gold;
    engine::Ref<engine::GameObject> canvas_Wood;
    engine::Ref<engine::GameObject> canvas_Iron;
    engine::Ref<engine::GameObject> canvas_Food;
    engine::Ref<engine::GameObject> button_back;
    engine::Ref<engine::GameObject> goldContent;
    engine::Ref<engine::GameObject> woodContent;
    engine::Ref<engine::GameObject> ironContent;
    engine::Ref<engine::GameObject> foodContent;
    // The upgrade button template (an object with an UpdateBtnScript); a bare button when unset.
    engine::Prefab slot;
    bool resetLoad = true;

    void LoadBalance();
    // "select", "gold", "wood", "iron" or "food"; any other name leaves everything hidden.
    void OpenCanvas(const std::string& name);
    void HideAll();
    void ClearChildren(engine::GameObject* content);

    void Start() override;
};
