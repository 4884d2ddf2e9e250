/*
 * Renders the player data as one block of text and puts it on the label. Refresh runs on enabling
 * and on every frame, so Describe builds the full text each time and only a changed result reaches
 * the label. Describe reads nothing but its argument, so it needs no panel.
 */
#include "tools/console/ProfilePanel.h"

#include <map>
#include <sstream>

#include "campaign/ArmiesType.h"
#include "engine/json/EnumNames.h"
#include "progression/cards/EnumNames.h"

namespace {

template <class E>
std::string Name(E value) {
    const std::string_view name = engine::json::NameOf(value);
    // A value without a name prints as its number, so 7 shows as "7" rather than as a blank.
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

}  // namespace

std::string ProfilePanel::Describe(const PlayerDataSO& data) {
    std::ostringstream out;
    out << "Level " << data.lastLevel() << "\n";
    out << "Diamonds " << data.diamonds() << "\n";
    out << "Tutorial " << (data.tutorialComplete ? "complete" : "not complete") << "\n";
    out << "Cloud saving " << (data.useGoogleAuth ? "on" : "off") << "\n";
    out << "Play time " << (data.totalPlayTime_timespan.empty() ? "-" : data.totalPlayTime_timespan) << "\n";

    out << "\nCards (" << data.userCardData.size() << ")\n";
    for (const CardData& card : data.userCardData)
        out << "   " << Name(card.armiesType) << "  level " << card.level << ", " << card.cardsCount << " cards\n";

    out << "\nDecks (in use: " << data.activeArmiesHeap << ")\n";
    if (data.userArmiesHeaps.empty()) out << "   none\n";
    for (size_t i = 0; i < data.userArmiesHeaps.size(); ++i) {
        const ArmiesHeap& deck = data.userArmiesHeaps[i];
        out << "   " << i << ": ";
        if (deck.unmade()) {
            out << "not made";
        } else {
            for (size_t k = 0; k < deck.userArmies.size(); ++k) out << (k ? ", " : "") << Name(deck.userArmies[k]);
        }
        out << "\n";
    }

    out << "\nChests (" << data.userChestData.size() << ")\n";
    for (const ChestData& chest : data.userChestData)
        out << "   " << progression::ChestTypeName(chest.chestType)
            << (chest.IsReady() ? "  ready" : chest.IsStarted() ? "  unlocking" : "  locked") << "\n";

    // Equal boosts repeat in the inventory; counted, they read at a glance.
    std::map<std::string, int> boosts;
    // The name is part of the key, so boosts of one type under different names are counted apart.
    for (const Boost& boost : data.boostInventory)
        ++boosts[progression::BoostTypeName(boost.type) + (boost.name.empty() ? "" : " \"" + boost.name + "\"")];
    // The heading counts boosts, the lines count kinds: three equal boosts give "(3)" and a single
    // line ending in "x3". The map is sorted by key, so the line order stays steady between
    // refreshes.
    out << "\nBoosts (" << data.boostInventory.size() << ")\n";
    for (const auto& [name, count] : boosts) out << "   " << name << " x" << count << "\n";
    return out.str();
}

void ProfilePanel::Refresh() {
    engine::ui::Text* t = text.get();
    if (!t || !playerData) return;
    std::string now = Describe(*playerData);
    if (now != t->text) t->text = std::move(now);
}
