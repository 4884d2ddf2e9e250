/*
 * Holds one upgrade's data for a button, writes its name and price as text, and passes a tap on to
 * UpdateController. SetData only stores the figures; the labels change when Start runs or when
 * LateUpdate sees another language, so data set after Start does not show by itself. The index
 * decides how Check finds the upgrade: by its place in the balance, or from the button's own
 * fields.
 */
#include "campaign/UpdateBtnScript.h"

#include "campaign/UpdateController.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Text.h"

namespace {
using engine::i18n::Number;
using engine::i18n::Tr;

// One entry of a price: the stock's name and the amount.
std::string PriceEntry(EFactoryType type, int32_t value) {
    // The amount goes in through a placeholder, so each translation can put the number where its
    // language needs it.
    const engine::i18n::Arg n{"n", Number(value)};
    switch (type) {
        case EFactoryType::GOLD: return Tr("GOLD: {n}", {n});
        case EFactoryType::WOOD: return Tr("WOOD: {n}", {n});
        case EFactoryType::IRON: return Tr("IRON: {n}", {n});
        case EFactoryType::FOOD: return Tr("FOOD: {n}", {n});
    }
    return ": " + Number(value);  // a kind of no stock: no name to give
}

// A button without that child, or whose child has no Text component, is left as it is.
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

// With an index the command needs just the kind and the place; at -1 there is no such place, so
// the fields themselves go in as the upgrade.
Verdict UpdateBtnScript::Check() const {
    return index >= 0 ? commands::Check(commands::BuyUpgrade{type, index}) : commands::CheckUpgrade(type, Params());
}

// The controller is looked up by name at each tap; if the object or its component is missing, the
// tap does nothing.
void UpdateBtnScript::SelectBtn() {
    engine::GameObject* go = engine::GameObject::Find("UpdateController");
    if (UpdateController* controller = go ? go->GetComponent<UpdateController>() : nullptr) controller->BuyUpdate(this);
}

std::string UpdateBtnScript::CostText(const std::vector<cost>& price) {
    std::string text;
    // The entries of a list, each one text, side by side.
    for (const cost& c : price) text += PriceEntry(c.Type, c.value) + "   ";
    return text;
}

void UpdateBtnScript::Start() { Write(); }

void UpdateBtnScript::LateUpdate() {
    // Write stores the current code before it fills the labels, so this comparison causes one
    // rewrite per language switch, not one per frame.
    if (engine::i18n::Catalogue::code() != language_) Write();
}

void UpdateBtnScript::Write() {
    language_ = engine::i18n::Catalogue::code();
    // The balance keeps the English name; the catalogue has it.
    WriteChild(gameObject(), "Text_Name", textName.empty() ? textName : Tr(textName));
    WriteChild(gameObject(), "Text_Cost", CostText(Value));
}
