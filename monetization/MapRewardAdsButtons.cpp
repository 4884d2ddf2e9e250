#include "monetization/MapRewardAdsButtons.h"

#include <string>

#include "campaign/GameData.h"
#include "campaign/Saturating.h"
#include "engine/i18n/Tr.h"
#include "ui/Toast.h"

namespace {
// One gain as a whole text, "+40 gold"; the toast lists the gains one after another.
std::string GainText(EFactoryType type, int value) {
    using engine::i18n::Tr;
    switch (type) {
        case EFactoryType::GOLD: return Tr("+{n} gold", {{"n", value}});
        case EFactoryType::WOOD: return Tr("+{n} wood", {{"n", value}});
        case EFactoryType::IRON: return Tr("+{n} iron", {{"n", value}});
        case EFactoryType::FOOD: return Tr("+{n} food", {{"n", value}});
        default: return {};
    }
}
}  // namespace

void MapRewardAdsButtons::AddReward() {
    std::string gained;
    for (const cost& c : inMapReward) {
        switch (c.Type) {
            case EFactoryType::GOLD: GameData::Gold(saturating::Add(GameData::Gold(), c.value)); break;
            case EFactoryType::WOOD: GameData::Wood(saturating::Add(GameData::Wood(), c.value)); break;
            case EFactoryType::IRON: GameData::Iron(saturating::Add(GameData::Iron(), c.value)); break;
            case EFactoryType::FOOD: GameData::Food(saturating::Add(GameData::Food(), c.value)); break;
            default: continue;
        }
        // TRANSLATORS: between two gains of one toast, "+40 gold, +20 wood".
        if (!gained.empty()) gained += engine::i18n::TrCtx("list", ", ");
        gained += GainText(c.Type, c.value);
    }
    // The counters in the bar run up to the new stocks; the line says where they came from.
    if (!gained.empty()) Toast::Show(gained);
}
