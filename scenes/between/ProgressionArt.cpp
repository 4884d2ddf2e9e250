#include "scenes/between/ProgressionArt.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/SpriteAssets.h"
#include "progression/cards/CardManager.h"
#include "progression/play/ChestManager.h"
#include "scenes/kit/Icon.h"
#include "scenes/kit/Theme.h"

namespace scenes::between {

// A scene is built before its components wake, so the managers made by the builder before
// this one are not registered yet: they are remembered here (the handle reads none once the
// scene is gone).
static engine::Ref<engine::GameObject> madeManagers;
static const engine::StaticReset resetStatics("scenes::between::ProgressionArt", [] { madeManagers = nullptr; });

using engine::ui::SpriteAssets;

namespace {

// Rasterised once, large enough for the biggest place it shows (the reward card).
constexpr int kArtPixels = 256;

engine::ui::SpriteRef Art(const std::string& id) { return SpriteAssets::Load(kit::IconPath(id), kArtPixels, kArtPixels); }

void CardArt(CardManager& cards) {
    if (!cards.cardsIconAndColor.empty()) return;
    const std::pair<ArmiesType, const char*> kinds[] = {
        {ArmiesType::VILLAGER, "army-villager"}, {ArmiesType::SWORDMAN, "army-swordman"},
        {ArmiesType::ARCHERS, "army-archers"},   {ArmiesType::BERSERK, "army-berserk"},
        {ArmiesType::WHITCH, "army-whitch"},     {ArmiesType::MAGE, "army-mage"},
        {ArmiesType::BOMBER, "army-bomber"},     {ArmiesType::ARCHMAGE, "army-archmage"},
    };
    // The stripe colours: heraldic tones that stay apart from the owner colours of the map.
    const engine::Color stripes[] = {
        kit::Hex("#a88b74"), kit::Hex("#8e9aaf"), kit::Hex("#5f8f4e"), kit::Hex("#b5523b"),
        kit::Hex("#7d5ba6"), kit::Hex("#3f7fbf"), kit::Hex("#c27c2c"), kit::Hex("#c9a227"),
    };
    for (size_t i = 0; i < std::size(kinds); ++i)
        cards.cardsIconAndColor.push_back({kinds[i].first, Art(kinds[i].second), stripes[i]});
}

void ChestArt(ChestManager& chests) {
    if (!chests.chestIcons.empty()) return;
    chests.chestIcons = {
        {ChestType::IRON, engine::i18n::Mark("Iron chest"), Art("chest-iron")},
        {ChestType::STEEL, engine::i18n::Mark("Steel chest"), Art("chest-steel")},
        {ChestType::NEFRIT, engine::i18n::Mark("Jade chest"), Art("chest-nefrit")},
        {ChestType::CRYSTAL, engine::i18n::Mark("Crystal chest"), Art("chest-crystal")},
        {ChestType::SPIKED, engine::i18n::Mark("Spiked chest"), Art("chest-spiked")},
    };
}

}  // namespace

void EnsureProgressionManagers() {
    engine::Ref<engine::GameObject>& made = madeManagers;
    if (!made && (!CardManager::instance || !ChestManager::instance)) {
        engine::GameObject* holder = engine::GameObject::Create("Progression");
        if (!CardManager::instance) holder->AddComponent<CardManager>();
        if (!ChestManager::instance) holder->AddComponent<ChestManager>();
        made = holder;
    }
    CardManager* cards = CardManager::instance;
    ChestManager* chests = ChestManager::instance;
    if (made) {
        if (!cards) cards = made->GetComponent<CardManager>();
        if (!chests) chests = made->GetComponent<ChestManager>();
    }
    if (cards) CardArt(*cards);
    if (chests) ChestArt(*chests);
}

}  // namespace scenes::between
