#pragma once
// The player's actions in a mission, one command each: raise an army, order a march, make an
// offer for a region, buy a production upgrade, end the year. Everything that acts for the
// player goes through them: the campaign screen's buttons, the bot of `realms sim`, the
// headless scripts and the tests. Each has a check, which says whether the command would be
// carried out now and, if not, why in a few words the screen can show ("Not enough wood: 40
// more needed"), and an execute, which checks again, acts when allowed and writes the command
// and its outcome into the mission's journal (Journal.h).
//
// The components keep their own entry points (ArmiesManager::CreateArmies,
// RegionController::BuyRegion and AcceptMoveArmy, UpdateController::BuyUpdate): they call
// these commands, so each rule is written here once.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/Cost.h"
#include "balance/Upgrades.h"
#include "campaign/ArmiesType.h"
#include "campaign/EFactoryType.h"
#include "campaign/Journal.h"
#include "engine/core/Event.h"

class Army;
class Region;

// A check's answer: done, or refused with the reason.
struct Verdict {
    bool done = true;
    std::string reason;

    static Verdict Done() { return {}; }
    static Verdict Refused(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return done; }
};

namespace commands {

// Raised with each journal line as an execute writes it (done or refused): what listens for
// the player's actions (the tutorial's stages) hears them here, whichever button or script
// gave them.
extern engine::Event<const JournalEntry&> E_Executed;

// An army of `kind` in slot 1 to 3 of one of the player's regions, for the kind's price, with
// the power and picture of the player's card of that kind.
struct RaiseArmy {
    int32_t regionId = -1;
    int32_t slot = -1;
    ArmiesType kind = ArmiesType::NONE;
};
// The player's army in slot `slot` of a region marches into a neighbouring region at the next
// year end; a target equal to its own region takes the order back.
struct OrderMarch {
    int32_t regionId = -1;
    int32_t slot = -1;
    int32_t targetRegionId = -1;
};
// The player offers `gold` for a rival's region; the rival decides by its own rule.
struct MakeOffer {
    int32_t regionId = -1;
    int32_t gold = 0;
};
// The upgrade at `index` among those of resource `kind` in the upgrade balance, in the order
// the balance lists them.
struct BuyUpgrade {
    EFactoryType kind = EFactoryType::GOLD;
    int32_t index = -1;
};
struct EndYear {};

Verdict Check(const RaiseArmy& c);
Verdict Check(const OrderMarch& c);
Verdict Check(const MakeOffer& c);
Verdict Check(const BuyUpgrade& c);
Verdict Check(const EndYear& c);

Verdict Execute(const RaiseArmy& c);
Verdict Execute(const OrderMarch& c);
// Refused also when the rival declines, which the check cannot know beforehand.
Verdict Execute(const MakeOffer& c);
Verdict Execute(const BuyUpgrade& c);
Verdict Execute(const EndYear& c);

// The same commands for regions the caller holds (a tapped region, the move mode's): the rule
// and the journal are the same; a region no longer on the map is refused like a missing one.
Verdict CheckRaise(Region* region, int32_t slot, ArmiesType kind);
Verdict Raise(Region* region, int32_t slot, ArmiesType kind);
Verdict CheckMarch(Region* from, int32_t slot, Region* to);
Verdict March(Region* from, int32_t slot, Region* to);
Verdict CheckOffer(Region* region, int32_t gold);
Verdict Offer(Region* region, int32_t gold);

// A production upgrade that is not in the balance (a button authored with its own figures):
// the same rule as BuyUpgrade, journalled with index -1.
Verdict CheckUpgrade(EFactoryType kind, const UpgradeParams& upgrade);
Verdict ExecuteUpgrade(EFactoryType kind, const UpgradeParams& upgrade, int32_t index = -1);

// The upgrades of one resource kind, in balance order (what BuyUpgrade's index counts).
std::vector<UpgradeParams> UpgradesOf(EFactoryType kind);

// The first entry of the price the stocks do not cover, as a refusal ("Not enough wood: 40
// more needed"); done when they cover it all.
Verdict Afford(const std::vector<cost>& price);

// The region of the map with the id, or none.
Region* FindRegion(int32_t regionId);

}  // namespace commands
