/*
 * Fills one army button from two sources, the player's cards for picture and power and the
 * mission's army configuration for the price. SetData also stores the kind, which a later tap
 * hands to ArmiesManager.
 */
#include "campaign/ArmiesSlot.h"

#include <string>

#include "campaign/ArmiesManager.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "progression/cards/CardManager.h"

void ArmiesSlot::SetData(ArmiesType kind) {
    armiesType = kind;
    if (CardManager* cards = CardManager::instance) {
        if (icon) icon->sprite = cards->GetCardIcon(kind);
        if (textPower) textPower->text = engine::i18n::Number(cards->GetCardPower(kind));
    }
    // All marks are hidden first, so a slot filled again shows no resource left over from the
    // previous kind. Without a configuration they stay hidden.
    for (const auto* mark : {&goldIcon, &woodIcon, &ironIcon, &foodIcon})
        if (*mark) (*mark)->SetActive(false);
    const ArmiesConfig* config = ArmiesManager::instance ? ArmiesManager::instance->GetArmiesConfig(kind) : nullptr;
    if (!config) return;
    for (const cost& c : config->Cost) {
        engine::Ref<engine::GameObject>* mark = nullptr;
        engine::Ref<engine::ui::Text>* text = nullptr;
        switch (c.Type) {
            case EFactoryType::GOLD: mark = &goldIcon, text = &textGold; break;
            case EFactoryType::WOOD: mark = &woodIcon, text = &textWood; break;
            case EFactoryType::IRON: mark = &ironIcon, text = &textIron; break;
            case EFactoryType::FOOD: mark = &foodIcon, text = &textFood; break;
            // Skips an entry of no known resource; continue acts on the loop, not the switch.
            default: continue;
        }
        if (*mark) (*mark)->SetActive(true);
        if (*text) (*text)->text = engine::i18n::Number(c.value);
    }
}

void ArmiesSlot::ClickAction() {
    if (ArmiesManager::instance) ArmiesManager::instance->CreateArmies(armiesType);
}
