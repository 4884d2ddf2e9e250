/*
 * Shows one boost with its count and passes taps on to the BoostSelector, which does the picking.
 * SetData copies the boost into the slot and redraws it. Update asks the pick's check again each
 * frame, since picking another boost can change the answer.
 */
#include "ui/menu/BoostSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/play/BoostManager.h"
#include "ui/menu/BoostSelector.h"

void BoostSlot::SetData(const Boost& b, int32_t c) {
    boost = b;
    count = c;
    UpdateUi();
}

void BoostSlot::UpdateUi() {
    auto label = [this](const char* name) -> engine::ui::Text* {
        engine::GameObject* child = gameObject()->FindChild(name);
        return child ? child->GetComponent<engine::ui::Text>() : nullptr;
    };
    if (auto* name = label("Text")) name->text = engine::i18n::Tr(boost.name);  // the balance keeps the English name
    // A count of 1 clears the label and 2 prints "2".
    if (auto* countText = label("Text_count")) countText->text = count >= 2 ? engine::i18n::Number(count) : std::string();
    if (icon && BoostManager::instance) icon->sprite = BoostManager::instance->GetIcon(boost.iconId);
}

void BoostSlot::SelectBtn() {
    if (BoostSelector::instance) BoostSelector::instance->SelectBoost(boost);
}

void BoostSlot::RefusedTap() {
    if (BoostSelector::instance) BoostSelector::instance->ShowPickRefusal(boost);
}

void BoostSlot::Update() {
    auto* button = gameObject()->GetComponent<engine::ui::Button>();
    const BoostSelector* selector = BoostSelector::instance;
    // Until the selector is there, the button keeps the state it has.
    if (!button || !selector || !selector->playerDataSO || !selector->boostConfigSO) return;
    button->interactable = BoostManager::CanPickBoost(boost, *selector->playerDataSO, *selector->boostConfigSO).done();
}
