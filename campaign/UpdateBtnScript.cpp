#include "campaign/UpdateBtnScript.h"

#include "campaign/UpdateController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
const char* KindName(EFactoryType type) {
    switch (type) {
        case EFactoryType::GOLD: return "GOLD";
        case EFactoryType::WOOD: return "WOOD";
        case EFactoryType::IRON: return "IRON";
        case EFactoryType::FOOD: return "FOOD";
    }
    return "";
}

void WriteChild(engine::GameObject* go, const char* child, const std::string& text) {
    engine::GameObject* label = go->FindChild(child);
    if (auto* t = label ? label->GetComponent<engine::ui::Text>() : nullptr) t->text = text;
}
}  // namespace

void UpdateBtnScript::SetData(const UpgradeParams& upgradeParams, EFactoryType kind, int32_t balanceIndex) {
    index = balanceIndex;
    textName = upgradeParams.textName;
    baseProduction = upgradeParams.baseProduction;
    addRate = upgradeParams.addRate;
    Value = upgradeParams.Value;
    type = kind;
}

Verdict UpdateBtnScript::Check() const {
    return index >= 0 ? commands::Check(commands::BuyUpgrade{type, index}) : commands::CheckUpgrade(type, Params());
}

void UpdateBtnScript::SelectBtn() {
    engine::GameObject* go = engine::GameObject::Find("UpdateController");
    if (UpdateController* controller = go ? go->GetComponent<UpdateController>() : nullptr) controller->BuyUpdate(this);
}

std::string UpdateBtnScript::CostText(const std::vector<cost>& price) {
    std::string text;
    for (const cost& c : price) text += std::string(KindName(c.Type)) + ": " + std::to_string(c.value) + "   ";
    return text;
}

void UpdateBtnScript::Start() {
    WriteChild(gameObject(), "Text_Name", textName);
    WriteChild(gameObject(), "Text_Cost", CostText(Value));
}
