#pragma once
// The service behind the army cards: per army kind, the player's card, its config, its level,
// the power and picture of a new army of that kind. One live instance per scene.
// So far it answers the questions the campaign asks; upgrades and decks come with the card
// screens.

#include <cstdint>
#include <vector>

#include "balance/CardConfigSO.h"
#include "campaign/ArmiesType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "progression/PlayerDataSO.h"

class CardManager : public engine::Component {
public:
    static CardManager* instance;
    static constexpr int32_t MAX_ACTIVE_CARD_SLOTS = 5;

    struct CardsIconAndColor {
        ArmiesType armiesType = ArmiesType::NONE;
        engine::ui::SpriteRef icon;
        engine::Color color;
    };

    std::vector<CardsIconAndColor> cardsIconAndColor;
    CardConfigSO* cardConfigSO = &CardConfigSO::Shared();
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();

    // The player's card of a kind, or none.
    CardData* GetCardData(ArmiesType kind) const;
    // The kind's card balance, or none.
    const CardConfig* GetCardConfig(ArmiesType kind) const;
    // The level of the player's card, or -1 without one.
    int32_t GetCardLevel(ArmiesType kind) const;
    // -1 without a config; basePower without a card; else basePower plus grades[0..level-1].
    int32_t GetCardPower(ArmiesType kind) const;
    // The picture and stripe colour of the kind (the last entry of that kind wins).
    engine::ui::SpriteRef GetCardIcon(ArmiesType kind) const;
    engine::Color GetCardColor(ArmiesType kind) const;

    void Awake() override;
    void OnDestroy() override;
};
