/*
 * Plays a year by fixed rules: villagers go out first, the remaining stocks are spent on upgrades
 * for the mission's targets in list order, and the year end comes last.
 */
#include "sim/PlainPlayer.h"

#include <vector>

#include "balance/BalanceManager.h"
#include "campaign/Commands.h"
#include "campaign/Region.h"
#include "sim/Forecast.h"
#include "sim/Realm.h"

namespace sim {

namespace {

constexpr int32_t kMostPurchases = 1000;  // a price of nothing still ends the stacking

int64_t Total(const std::vector<cost>& price) {
    int64_t sum = 0;
    for (const cost& c : price) sum += c.value;
    return sum;
}

}  // namespace

void PlainPlayer::PlayYear() {
    TakeFreeLand({ArmiesType::VILLAGER}, [](const std::vector<cost>&, const Region&) { return true; });
    // Without a mission only the land and the year end remain. Two targets of one resource stack
    // it twice, the second time with whatever is left.
    if (const Mission* mission = BalanceManager::GetMissionConfig())
        for (const MissionTarget& t : mission->missions)
            if (StockIndex(ResourceOf(t.types)) >= 0) StackCheapest(ResourceOf(t.types));
    commands::Execute(commands::EndYear{});
}

void PlainPlayer::StackCheapest(EFactoryType kind) {
    const std::vector<UpgradeParams> offer = commands::UpgradesOf(kind);
    int32_t cheapest = -1;
    // Prices compare by their plain sum across resources, so 30 gold and 20 wood equal 50 gold;
    // the earlier offer wins a tie.
    for (size_t i = 0; i < offer.size(); ++i)
        if (cheapest < 0 || Total(offer[i].Value) < Total(offer[static_cast<size_t>(cheapest)].Value))
            cheapest = static_cast<int32_t>(i);
    if (cheapest < 0) return;
    const commands::BuyUpgrade buy{kind, cheapest};
    for (int32_t n = 0; n < kMostPurchases && commands::Check(buy); ++n) commands::Execute(buy);
}

}  // namespace sim
