/*
 * Answers questions about an army kind by joining three sources: the player's cards, the card
 * balance and the list of icons and colours. Lookups scan their list linearly, and the level and
 * power build on the card and config lookups. Missing data gives a null pointer, -1 or a default
 * look, so callers must check before using a result.
 */
#include "progression/CardManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

CardManager* CardManager::instance = nullptr;

CardData* CardManager::GetCardData(ArmiesType kind) const {
    if (!playerDataSO) return nullptr;
    for (CardData& card : playerDataSO->userCardData)
        if (card.armiesType == kind) return &card;
    return nullptr;
}

const CardConfig* CardManager::GetCardConfig(ArmiesType kind) const {
    if (!cardConfigSO) return nullptr;
    for (const CardConfig& config : cardConfigSO->cardConfig)
        if (config.armiesType == kind) return &config;
    return nullptr;
}

int32_t CardManager::GetCardLevel(ArmiesType kind) const {
    const CardData* card = GetCardData(kind);
    return card ? card->level : -1;
}

int32_t CardManager::GetCardPower(ArmiesType kind) const {
    const CardConfig* config = GetCardConfig(kind);
    if (!config) return -1;
    const CardData* card = GetCardData(kind);
    int32_t power = config->basePower;
    if (!card) return power;
    // With basePower 10, grades 2, 3, 4 and level 2 the power is 15. A level beyond the grades
    // adds just those that exist.
    for (int32_t i = 0; i < card->level && static_cast<size_t>(i) < config->grades.size(); ++i)
        power += config->grades[static_cast<size_t>(i)];
    return power;
}

engine::ui::SpriteRef CardManager::GetCardIcon(ArmiesType kind) const {
    engine::ui::SpriteRef icon;
    for (const auto& entry : cardsIconAndColor)
        if (entry.armiesType == kind) icon = entry.icon;
    return icon;
}

engine::Color CardManager::GetCardColor(ArmiesType kind) const {
    // A kind without an entry stays white.
    engine::Color color = engine::Color::White();
    for (const auto& entry : cardsIconAndColor)
        if (entry.armiesType == kind) color = entry.color;
    return color;
}

void CardManager::Awake() {
    if (instance && instance != this) {
        engine::Debug::LogError("[CardManager] Card manager instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
    } else {
        instance = this;
    }
    // These checks only log; the lookups handle the null pointers themselves.
    if (!cardConfigSO) engine::Debug::LogError("[CardManager] CardConfigSO not set!!!");
    if (!playerDataSO) engine::Debug::LogError("[CardManager] PlayerDataSO not set!!!");
}

void CardManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
