/*
 * Fits the panel's buttons to a region and its armies. The button references are filled on demand
 * by a name search, so showing a hint does not depend on Start having run. The slots can also be
 * refreshed alone, without touching the purchase and creation buttons. Tapping a slot works on the
 * purchase canvas's active region, not on the region last shown here.
 */
#include "ui/campaign_screen/RegionInteractionUI.h"

#include <string>
#include <string_view>

#include "campaign/Army.h"
#include "campaign/Region.h"
#include "ui/campaign_screen/RegionAction.h"
#include "campaign/RegionController.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Text.h"

namespace {
// The buttons may sit in the panel's rows: the first object of that name below the panel.
engine::GameObject* Below(engine::GameObject* go, std::string_view name) {
    // Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
    // names the earliest in that order wins.
    for (engine::GameObject* child : go->children()) {
        if (child->name == name) return child;
        if (engine::GameObject* found = Below(child, name)) return found;
    }
    return nullptr;
}

void Find(engine::GameObject* self, engine::Ref<engine::GameObject>& ref, const char* name) {
    // A reference already set is kept, whatever its object is called.
    if (!ref) ref = Below(self, name);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void RegionInteractionUI::FindButtons() {
    Find(gameObject(), diplomatinBtn, "Button_Diplomation");
    Find(gameObject(), createArmyBtn, "Button_CreateArmy");
    Find(gameObject(), armySlot_1, "Button_Army_1");
    Find(gameObject(), armySlot_2, "Button_Army_2");
    Find(gameObject(), armySlot_3, "Button_Army_3");
}

engine::GameObject* RegionInteractionUI::Slot(int32_t k) {
    FindButtons();
    switch (k) {
        case 1: return armySlot_1.get();
        case 2: return armySlot_2.get();
        case 3: return armySlot_3.get();
    }
    return nullptr;
}

void RegionInteractionUI::Start() { FindButtons(); }

void RegionInteractionUI::ShowHint(Region* region, bool isAiOwner) {
    FindButtons();
    // Only a rival can sell: free land has no one to take the gold, and an army takes it.
    Show(diplomatinBtn, isAiOwner && region && RegionController::GetAiController(region->ownerId()) != nullptr);
    Show(createArmyBtn, !isAiOwner);
    SetArmySlots(region);
}

void RegionInteractionUI::SetArmySlots(Region* region) {
    if (!region) return;
    static const engine::Color kRival{1, 0, 0, 1};
    // Slots are numbered from 1, here and in GetArmy.
    for (int32_t k = 1; k <= 3; ++k) {
        engine::GameObject* slot = Slot(k);
        engine::GameObject* label = slot ? slot->FindChild("Text") : nullptr;
        auto* text = label ? label->GetComponent<engine::ui::Text>() : nullptr;
        if (!text) continue;
        if (Army* army = region->GetArmy(k)) {
            text->text = engine::i18n::Number(army->armyPower());
            text->color = army->ownerId() <= 0 ? engine::Color::White() : kRival;
        } else {
            // An empty slot loses its number, or the power of an army that has left would stay on
            // the button.
            text->text.clear();
        }
    }
}

void RegionInteractionUI::SelectArmy(int32_t slotId) {
    Region* region = RegionAction::regionAction ? RegionAction::regionAction->activeRegion.get() : nullptr;
    if (!region || !RegionController::controller) return;
    Army* army = region->GetArmy(slotId);
    // An empty slot or a rival's army leaves the current mode unchanged.
    if (army && army->ownerId() == 0) RegionController::controller->SetMoveArmyMode(region, slotId);
}
