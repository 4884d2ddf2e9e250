/*
 * Turns the running campaign into a flat record and puts such a record back. Capture reads the
 * global stocks, the regions, the rivals, the event pool and the random source. It replaces
 * pointers with region ids and with positions in the record's army list, where -1 stands for none.
 * Restore first has Check compare the whole record with the map in play and resolve its
 * references, and only then writes, so a refusal leaves the mission as it was. Armies are rebuilt
 * before the region lists, rival lists and plans that name them by position, and the view is
 * refreshed last.
 */
#include "campaign/MissionSnapshot.h"

#include <algorithm>
#include <unordered_map>

#include "campaign/ActiveMissionData.h"
#include "campaign/AiController.h"
#include "campaign/Army.h"
#include "campaign/BaseEvent.h"
#include "campaign/CampaignView.h"
#include "campaign/EventManager.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "campaign/Tools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "progression/cards/CardManager.h"

namespace snapshot {

namespace {

// Rivals are looked up by id, here 1 and 2; an id without a controller is passed over when
// capturing and clearing.
constexpr int32_t kRivals = 2;

// The four factory lists are appended to one list in the record; the stored type is what lets
// Restore sort them apart again.
void PutFactories(std::vector<SavedFactory>& out, const std::vector<Factory>& list) {
    for (const Factory& f : list) out.push_back({static_cast<int32_t>(f.type), f.baseProduction});
}

// The card kind whose picture the token shows, 0 when none of them.
int32_t IconKind(const Army& army) {
    // Kinds are tried upward from 1, so when two kinds share a sprite the lower one is recorded. A
    // result of 0 makes Restore leave the token with the icon it was created with.
    const CardManager* cards = CardManager::instance;
    if (!cards || !army.icon || !army.icon->sprite) return 0;
    for (int32_t k = 1; k <= static_cast<int32_t>(ArmiesType::ARCHMAGE); ++k)
        if (cards->GetCardIcon(static_cast<ArmiesType>(k)) == army.icon->sprite) return k;
    return 0;
}

// The name of the placed map without a leading "Map_": "Map_North" gives "North", while "North"
// stays as it is. The search is pinned to position 0, so the same letters further inside a name
// are kept. Empty when no map is placed.
std::string MapName() {
    const RegionController* rc = RegionController::controller;
    if (!rc || !rc->map) return {};
    std::string name = rc->map->name;
    if (name.rfind("Map_", 0) == 0) name.erase(0, 4);
    return name;
}

}  // namespace

SavedMission Capture() {
    SavedMission s;
    s.levelId = ActiveMissionData::levelId;
    s.mapName = MapName();
    s.boosts = ActiveMissionData::inPlay;
    const MissionController* mc = MissionController::controller;
    if (mc && mc->mission) {
        s.yearsLimit = mc->mission->yearsLimit;
        // The progress is worked out at the moment of capture. Restore does not write the year
        // limit or the targets back; they are in the record only.
        for (const MissionTarget& t : mc->mission->missions)
            s.targets.push_back({static_cast<int32_t>(t.types), t.target, mc->GetMissionProgress(t)});
    }

    s.year = GameData::currenYear();
    s.gold = GameData::Gold();
    s.wood = GameData::Wood();
    s.iron = GameData::Iron();
    s.food = GameData::Food();
    s.goldRate = GameData::goldRate;
    s.woodRate = GameData::woodRate;
    s.ironRate = GameData::ironRate;
    s.foodRate = GameData::foodRate;
    if (ProgressController::controller) s.populationGrowRate = ProgressController::controller->populationGrowRate;
    for (const auto* list : {&GameData::goldFactory, &GameData::woodFactory, &GameData::ironFactory, &GameData::foodFactory})
        PutFactories(s.factories, *list);

    const RegionController* rc = RegionController::controller;
    // Armies are numbered before anything that refers to them is recorded. The number is the
    // army's position in s.armies, counted region by region and slot by slot: armies in slots 1
    // and 3 of the first region and slot 2 of the next get 0, 1 and 2.
    std::unordered_map<const Army*, int32_t> armyIndex;
    if (rc) {
        for (const auto& r : rc->regions) {
            if (!r) continue;
            for (int32_t slot = 1; slot <= RegionController::MAX_ARMIES; ++slot) {
                const Army* a = r->GetArmy(slot);
                if (!a) continue;
                // The size is read before the push below, so it is the position the army is about
                // to take. Swapping the two statements would shift every reference by one.
                armyIndex.emplace(a, static_cast<int32_t>(s.armies.size()));
                const Region* target = a->GetTargetRegion();
                s.armies.push_back({a->ownerId(), a->armyPower(), static_cast<int32_t>(a->armiesType), IconKind(*a),
                                    r->regionId, slot, target ? target->regionId : -1});
            }
        }
    }
    // Gives -1 for a null pointer and for an army found in no region's slot, since only armies
    // standing in slots were numbered above.
    const auto indexOf = [&](const Army* a) {
        const auto it = armyIndex.find(a);
        return it == armyIndex.end() ? -1 : it->second;
    };
    if (rc) {
        for (const auto& r : rc->regions) {
            if (!r) continue;
            // The region's own army list may run in another order than its slots, so it is kept
            // separately as positions: {1, 0} means the second recorded army comes first. Entries
            // without a number are left out.
            SavedRegion sr{r->regionId, r->ownerId(), r->regionPopulation, {}};
            for (const auto& a : r->armies)
                if (const int32_t i = indexOf(a.get()); i >= 0) sr.ordered.push_back(i);
            s.regions.push_back(std::move(sr));
        }
    }
    for (const auto& r : GameData::regions)
        if (r) s.playerRegions.push_back(r->regionId);

    for (int32_t id = 1; id <= kRivals; ++id) {
        const AiController* ai = RegionController::GetAiController(id);
        if (!ai) continue;
        SavedRival sr;
        sr.id = id;
        sr.gold = ai->Gold;
        sr.maxArmies = ai->maxArmies;
        sr.goldPerYear = ai->goldPerYear;
        sr.goldGrowRate = ai->goldGrowRate;
        sr.waitTime = ai->waitTime;
        sr.armyCreateActivity = ai->armyCreateActivity;
        sr.armyMoveActivity = ai->armyMoveActivity;
        sr.buyRegionCoef = ai->buyRegionCoef;
        sr.armiesParam = ai->armiesParam;
        for (const auto& r : ai->regions)
            if (r) sr.regions.push_back(r->regionId);
        // Here a missing army is recorded as -1 instead of being dropped, so the later entries
        // keep their place in the rival's list; Restore puts an empty reference there.
        for (const auto& a : ai->armies) sr.armies.push_back(indexOf(a.get()));
        for (const auto& a : ai->newArmies) sr.newArmies.push_back(indexOf(a.get()));
        for (const ArmyWrapper& w : ai->armyWrappers) {
            const int32_t i = indexOf(w.army.get());
            if (i < 0) continue;  // the plan of an army that is gone is never used again
            // The flag keeps apart an army with no path at all and one whose path is empty; the
            // list of steps alone would look the same for both.
            SavedPlan plan{i, w.path.has_value(), {}};
            if (w.path)
                for (const auto& step : *w.path) plan.path.push_back(step ? step->regionId : -1);
            sr.plans.push_back(std::move(plan));
        }
        s.rivals.push_back(std::move(sr));
    }

    if (const EventManager* em = EventManager::instance)
        for (const auto& e : em->AvableEvents) s.events.push_back(e ? e->eventId : -1);

    // Each 64-bit word of the state is stored as two 32-bit halves, the high one first, so no
    // stored number is negative: a word of 0x0000000500000007 becomes 5 and 7. Check joins them in
    // the same order.
    const engine::RandomSource::State st = engine::Random::source().Save();
    s.random = {static_cast<int64_t>(st.a >> 32), static_cast<int64_t>(st.a & 0xffffffffu),
                static_cast<int64_t>(st.b >> 32), static_cast<int64_t>(st.b & 0xffffffffu)};
    s.journal = Journal::Current();
    return s;
}

namespace {

// Everything the record refers to, found on the map in play before anything changes.
struct Fit {
    // Borrowed pointers into the map in play, used only while Restore runs.
    std::unordered_map<int32_t, Region*> regions;
    // Runs parallel to the record's rivals: entry k is the controller for s.rivals[k], and Restore
    // relies on this pairing.
    std::vector<AiController*> rivals;
    // The events to put back, in the order of the record.
    std::vector<engine::Ref<BaseEvent>> events;
    engine::RandomSource::State random;
};

// Stops at the first mismatch. Each refusal assigns the reason and then yields false through the
// comma operator. It writes to `fit` and `error` alone, and that must stay so, because Restore
// promises that a refused record changes nothing.
bool Check(const SavedMission& s, Fit& fit, std::string& error) {
    const RegionController* rc = RegionController::controller;
    if (!rc) return error = "no map in play", false;
    if (s.format != SavedMission::kFormat) return error = "format " + std::to_string(s.format), false;
    if (s.levelId != ActiveMissionData::levelId) return error = "another mission", false;
    for (const auto& r : rc->regions)
        if (r) fit.regions.emplace(r->regionId, r.get());
    // Catches a map with more regions than the record: three saved ids could all be found on a map
    // of four. The loop below catches the opposite case, a saved id the map lacks.
    if (s.regions.size() != fit.regions.size()) return error = "another map", false;
    const auto region = [&](int32_t id) -> Region* {
        const auto it = fit.regions.find(id);
        return it == fit.regions.end() ? nullptr : it->second;
    };
    // A valid position in the record's army list: with three armies, 0 to 2. The value -1 fails
    // here, so lists that permit it test for it first.
    const auto army = [&](int32_t i) { return i >= 0 && static_cast<size_t>(i) < s.armies.size(); };
    for (const SavedRegion& r : s.regions) {
        if (!region(r.id)) return error = "no region " + std::to_string(r.id), false;
        if (r.owner < 0) return error = "an owner out of range", false;
        for (int32_t i : r.ordered)
            if (!army(i)) return error = "an order out of range", false;
    }
    for (int32_t id : s.playerRegions)
        if (!region(id)) return error = "no region " + std::to_string(id), false;
    // The region and slot pairs already taken; a second army on the same pair is refused, as a
    // slot holds one army.
    std::vector<std::pair<int32_t, int32_t>> slots;
    for (const SavedArmy& a : s.armies) {
        if (!region(a.region) || (a.target != -1 && !region(a.target))) return error = "an army off the map", false;
        // The number must lie within 1 to MAX_ARMIES and this region must also have a point for
        // it. The region has been looked up just above, so it can be used directly.
        if (a.slot < 1 || a.slot > RegionController::MAX_ARMIES || !region(a.region)->GetArmyPoint(a.slot))
            return error = "an army in no slot", false;
        if (std::find(slots.begin(), slots.end(), std::pair{a.region, a.slot}) != slots.end())
            return error = "two armies in one slot", false;
        slots.emplace_back(a.region, a.slot);
    }
    for (const SavedRival& sr : s.rivals) {
        AiController* ai = RegionController::GetAiController(sr.id);
        if (!ai) return error = "no rival " + std::to_string(sr.id), false;
        fit.rivals.push_back(ai);
        for (int32_t id : sr.regions)
            if (!region(id)) return error = "no region " + std::to_string(id), false;
        // Both lists may hold -1, which Capture writes for an army without a slot. Plans below may
        // not, because Capture leaves such plans out.
        for (const auto* list : {&sr.armies, &sr.newArmies})
            for (int32_t i : *list)
                if (i != -1 && !army(i)) return error = "a rival's army out of range", false;
        for (const SavedPlan& p : sr.plans) {
            if (!army(p.army)) return error = "a plan out of range", false;
            for (int32_t id : p.path)
                if (!region(id)) return error = "a plan off the map", false;
        }
    }
    if (const EventManager* em = EventManager::instance) {
        // The pool only ever shrinks (a boost takes events out at mission start), so the
        // saved pool is found in the pool of a freshly started mission and in its own.
        std::vector<engine::Ref<BaseEvent>> pool = em->AvableEvents;
        for (int32_t id : s.events) {
            const auto it = std::find_if(pool.begin(), pool.end(), [id](const auto& e) { return e && e->eventId == id; });
            if (it == pool.end()) return error = "no event " + std::to_string(id), false;
            fit.events.push_back(*it);
            // A matched event leaves the copy of the pool, so an id saved twice needs two such
            // events: from a pool of 4, 4, 7, a record of 4, 7 takes one of the 4s.
            pool.erase(it);
        }
    } else if (!s.events.empty()) {
        return error = "no event pool", false;
    }
    if (s.random.size() != 4) return error = "no random state", false;
    // Each half must fit in 32 bits, otherwise the low half would spill into the high one when
    // they are joined below.
    for (int64_t w : s.random)
        if (w < 0 || w > 0xffffffffll) return error = "a random state out of range", false;
    fit.random = {static_cast<uint64_t>(s.random[0]) << 32 | static_cast<uint64_t>(s.random[1]),
                  static_cast<uint64_t>(s.random[2]) << 32 | static_cast<uint64_t>(s.random[3])};
    if (fit.random.a == 0 && fit.random.b == 0) return error = "no random state", false;
    // Restore sends whatever is not gold, wood or iron to the food list, so a type outside the
    // enum has to be stopped here.
    for (const SavedFactory& f : s.factories)
        if (f.type < 0 || f.type > static_cast<int32_t>(EFactoryType::FOOD)) return error = "a factory of no kind", false;
    return true;
}

// Needs a RegionController, which Check has established. Destroying the tokens is not enough: the
// region lists and the rivals' lists and plans are emptied too, since Restore appends to them and
// old entries would stay in front of the saved ones.
void ClearArmies() {
    RegionController* rc = RegionController::controller;
    rc->ClearMoveArmy();
    for (const auto& r : rc->regions) {
        if (!r) continue;
        for (int32_t slot = 1; slot <= RegionController::MAX_ARMIES; ++slot)
            if (Army* a = r->GetArmy(slot)) Tools::Destroy(a);
        r->armies.clear();
    }
    for (int32_t id = 1; id <= kRivals; ++id) {
        if (AiController* ai = RegionController::GetAiController(id)) {
            ai->armies.clear();
            ai->newArmies.clear();
            ai->armyWrappers.clear();
        }
    }
}

}  // namespace

bool Restore(const SavedMission& s, std::string& error) {
    Fit fit;
    if (!Check(s, fit, error)) return false;
    // at() throws for an unknown id; Check has already looked up the ids used below. An id added
    // to the record needs its own test there.
    const auto region = [&](int32_t id) { return fit.regions.at(id); };

    GameData::currenYear(s.year);
    GameData::Gold(s.gold);
    GameData::Wood(s.wood);
    GameData::Iron(s.iron);
    GameData::Food(s.food);
    GameData::goldRate = s.goldRate;
    GameData::woodRate = s.woodRate;
    GameData::ironRate = s.ironRate;
    GameData::foodRate = s.foodRate;
    if (ProgressController::controller) ProgressController::controller->populationGrowRate = s.populationGrowRate;
    // A mission that has just started already has its base factories. Without the clearing, a base
    // of 100 would stand in the list twice and count as 200.
    for (auto* list : {&GameData::goldFactory, &GameData::woodFactory, &GameData::ironFactory, &GameData::foodFactory})
        list->clear();
    for (const SavedFactory& f : s.factories) {
        const auto type = static_cast<EFactoryType>(f.type);
        std::vector<Factory>& list = type == EFactoryType::GOLD   ? GameData::goldFactory
                                     : type == EFactoryType::WOOD ? GameData::woodFactory
                                     : type == EFactoryType::IRON ? GameData::ironFactory
                                                                  : GameData::foodFactory;
        list.emplace_back(type, f.baseProduction);
    }
    ActiveMissionData::inPlay = s.boosts;

    ClearArmies();
    for (const SavedRegion& r : s.regions) {
        Region* region_ = region(r.id);
        region_->ownerId(r.owner);
        region_->regionPopulation = r.population;
        // The map shows the state put back as it stood, not easing toward it.
        if (region_->image) region_->image->color = region_->targetColor;
    }
    // The owner lists in their saved order: the rivals' draws pick from them by position.
    GameData::regions.clear();
    for (int32_t id : s.playerRegions) GameData::regions.emplace_back(region(id));
    for (size_t k = 0; k < s.rivals.size(); ++k) {
        // Taken by position, as Check filled fit.rivals in the order of s.rivals.
        AiController* ai = fit.rivals[k];
        ai->regions.clear();
        for (int32_t id : s.rivals[k].regions) ai->regions.emplace_back(region(id));
    }

    RegionController* rc = RegionController::controller;
    const CardManager* cards = CardManager::instance;
    std::vector<Army*> armies;
    armies.reserve(s.armies.size());
    for (const SavedArmy& a : s.armies) {
        Region* at = region(a.region);
        // The armies of every owner are made through this one call, and the saved owner is set
        // right after it.
        Army* army = rc->CreatePlayerArmy(at, a.slot, a.power, static_cast<ArmiesType>(a.kind));
        if (army) {
            army->ownerId(a.owner);
            if (cards && a.iconKind > 0) army->SetIcon(cards->GetCardIcon(static_cast<ArmiesType>(a.iconKind)));
        }
        // A null is kept when no army was made, so that positions in this list still match the
        // positions in the record; the loops below test for it or pass it on as an empty
        // reference.
        armies.push_back(army);
    }
    for (size_t i = 0; i < s.armies.size(); ++i)
        if (armies[i] && s.armies[i].target != -1) armies[i]->targetRegion = region(s.armies[i].target);
    for (const SavedRegion& r : s.regions) {
        Region* region_ = region(r.id);
        for (int32_t i : r.ordered)
            if (armies[static_cast<size_t>(i)]) region_->armies.emplace_back(armies[static_cast<size_t>(i)]);
    }
    // The reverse of indexOf in Capture: -1 becomes null, so a gap in a rival's list is put back
    // as a gap.
    const auto armyAt = [&](int32_t i) -> Army* { return i < 0 ? nullptr : armies[static_cast<size_t>(i)]; };
    for (size_t k = 0; k < s.rivals.size(); ++k) {
        const SavedRival& sr = s.rivals[k];
        AiController* ai = fit.rivals[k];
        ai->Gold = sr.gold;
        ai->maxArmies = sr.maxArmies;
        ai->goldPerYear = sr.goldPerYear;
        ai->goldGrowRate = sr.goldGrowRate;
        ai->waitTime = sr.waitTime;
        ai->armyCreateActivity = sr.armyCreateActivity;
        ai->armyMoveActivity = sr.armyMoveActivity;
        ai->buyRegionCoef = sr.buyRegionCoef;
        ai->armiesParam = sr.armiesParam;
        for (int32_t i : sr.armies) ai->armies.emplace_back(armyAt(i));
        for (int32_t i : sr.newArmies) ai->newArmies.emplace_back(armyAt(i));
        for (const SavedPlan& p : sr.plans) {
            ArmyWrapper w{armyAt(p.army), std::nullopt};
            // Without the flag the path stays nullopt; with it even an empty list of steps becomes
            // a path, as it was when captured.
            if (p.planned) {
                PathSearch::Path path;
                for (int32_t id : p.path) path.emplace_back(region(id));
                w.path = std::move(path);
            }
            ai->armyWrappers.push_back(std::move(w));
        }
    }

    if (EventManager* em = EventManager::instance) em->AvableEvents = fit.events;
    // Loaded after the armies are made, so that a draw taken while rebuilding could not move the
    // sequence on from its saved point.
    engine::Random::source().Load(fit.random);
    Journal::Current() = s.journal;

    // The view is told last, when owners, armies and targets are all in place; the arrows in
    // particular need the targets set above.
    RegionController::E_UpdateColor.Invoke();
    CampaignView& view = CampaignView::Current();
    view.HideRegionHints();
    for (const auto& r : rc->regions)
        if (r) view.ArmySlots(r.get());
    for (Army* a : armies)
        if (a) a->DrawTargetArrow();
    view.ProductionChanged();
    return true;
}

}  // namespace snapshot
