/*
 * Checks what member types alone cannot show: references between records, sums of weights and
 * chances, list lengths, and targets that cannot work. A rule names the document its faults go
 * under, walks its lists and adds faults with the path of the member; the assets are only read.
 * CheckDocumentRules first gathers the army kinds that have cards, because armies and chests are
 * both tested against that set. CheckMissionRules is part of that run but can also be called
 * alone, for another mission list and map config.
 */
#include "balancecheck/DocumentRules.h"

#include <cmath>
#include <map>
#include <set>

#include <cstdio>

#include "balance/BalanceRanges.h"
#include "balancecheck/TypeCheck.h"

namespace balancecheck {

using json = nlohmann::ordered_json;

namespace {

// These constants are compared with the numbers EnumAt returns, so they have to stay equal to the
// numbers of the boost, army and target tables.
constexpr int32_t kBoostEventDisable = 301;
constexpr int32_t kVillager = 1;  // every new player's first card and deck slot
constexpr int32_t kTakeOverContinent = 1000;
constexpr int32_t kHoldOutForYears = 1100;

// The %g format keeps up to six significant digits and drops trailing zeros, so 1.05 prints as
// 1.05, where std::to_string would give 1.050000.
std::string Fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The values and lists of the game's range table, as the game reads them after a remote
// document is applied: a value out of its range, a list past its bound or without the records
// the campaign needs.
void Ranges(const Assets& a, Faults& out) {
    for (const BalanceRanges::Range& range : BalanceRanges::Ranges()) {
        out.File(a.Label(range.asset));
        // One path can match several values. Each comes with its own place, so the fault names the
        // exact record.
        for (const auto& found : BalanceRanges::At(a.Doc(range.asset), range.path)) {
            if (!found.value->is_number()) continue;  // the type check names it
            const double v = found.value->get<double>();
            // Both limits belong to the range: a value equal to min or max passes.
            if (v < range.min) out.Add(found.at, range.belowMin);
            else if (v > range.max) out.Add(found.at, std::string(range.aboveMax) + ": " + Fixed(v));
        }
    }
    for (const BalanceRanges::ListBound& bound : BalanceRanges::ListBounds()) {
        out.File(a.Label(bound.asset));
        const json& doc = a.Doc(bound.asset);
        // Only a bound with a minimum demands that the list exists. A list that is too short gets
        // this one fault, and its upper bound is not tested.
        if (bound.min > 0 && ListAt(doc, bound.path).size() < bound.min) {
            out.Add(bound.path, "the list is missing or empty; the campaign needs at least " + std::to_string(bound.min));
            continue;
        }
        for (const auto& list : BalanceRanges::At(doc, bound.path))
            if (const auto past = BalanceRanges::PastBound(bound, list)) out.Add("", *past);
    }
}

// The set of army kinds that have a card config.
std::set<int32_t> CardKinds(const Assets& a) {
    // The set holds numbers, so a kind written by name in one document and by number in another
    // still matches.
    std::set<int32_t> kinds;
    for (const json& c : ListAt(a.Doc("CardConfigSO"), "cardConfig"))
        if (const auto k = EnumAt(c, "armiesType", ArmyKinds())) kinds.insert(*k);
    return kinds;
}

void NeedsCard(const json& record, const char* member, const std::string& at, const std::set<int32_t>& cards, Faults& out) {
    const auto k = EnumAt(record, member, ArmyKinds());
    // An absent or unknown kind ends here, so it is not reported a second time as a missing card.
    if (!k || !ArmyKinds().Has(*k)) return;
    // 0 is tested before the card set, so NONE gets its own message even if a card config carries
    // it.
    if (*k == 0) out.Add(Member(at, member), "NONE is not an army kind");
    else if (!cards.count(*k)) out.Add(Member(at, member), "no card config for army kind " + ArmyKinds().NameOf(*k));
}

// Targets that no play can meet within the year limit, or that every start meets.
void Targets(const json& mission, const std::string& at, Faults& out) {
    // The limit matters to hold-out targets: with a limit of 10 years, a target of 11 passes and
    // 12 is a fault. Without a limit, or with one below 1, that comparison is skipped.
    const auto years = IntAt(mission, "yearsLimit");
    const json& targets = ListAt(mission, "missions");
    for (size_t k = 0; k < targets.size(); ++k) {
        const std::string tat = Index(at, "missions", k);
        const auto kind = EnumAt(targets[k], "types", TargetKinds());
        const auto target = IntAt(targets[k], "target");
        if (!kind || !target) continue;  // the type check names it
        // Takeover is settled before the negative test, so a takeover target of -1 gets this fault
        // and not the one about being met before the first year.
        if (*kind == kTakeOverContinent) {
            // Its progress is 1 once every region is the player's, 0 before.
            if (*target != 1) out.Add(Member(tat, "target"), "a takeover target is 1, found " + std::to_string(*target));
            continue;
        }
        if (*target < 0) {
            out.Add(Member(tat, "target"), "negative target " + std::to_string(*target) + ": met before the first year");
            continue;
        }
        // The last year end of a limit of n years makes the year n + 1, and is the last chance.
        if (*kind == kHoldOutForYears && years && *years >= 1 && *target > *years + 1)
            out.Add(Member(tat, "target"), "holding out to year " + std::to_string(*target) + " cannot be met within the " +
                                               std::to_string(*years) + "-year limit");
    }
}

void Missions(const Assets& a, Faults& out) {
    out.File(a.Label("MissionListSO"));
    // The ids in a mission are positions in these lists: with 5 map configs, 0 to 4 exist.
    const size_t mapConfigs = ListAt(a.Doc("MapConfigSO"), "mapConfig").size();
    const size_t aiConfigs = ListAt(a.Doc("AiConfigSO"), "aiConfigs").size();
    const json& list = ListAt(a.Doc("MissionListSO"), "mission");
    for (size_t i = 0; i < list.size(); ++i) {
        const json& m = list[i];
        const std::string at = Index("", "mission", i);
        // With no map config or rival settings at all, the fault is that document's, named there.
        if (const auto id = IntAt(m, "mapConfigId"); id && mapConfigs > 0 && (*id < 0 || static_cast<size_t>(*id) >= mapConfigs))
            out.Add(Member(at, "mapConfigId"), "map config " + std::to_string(*id) + " does not exist");
        const json& rivals = ListAt(m, "aiConfigsIndex");
        if (rivals.size() > 2) out.Add(Member(at, "aiConfigsIndex"), "at most two rivals, found " + std::to_string(rivals.size()));
        // With no rival settings loaded the loop does not run, so one broken AiConfigSO does not
        // bring a fault for each mission that names a rival.
        for (size_t k = 0; k < rivals.size() && aiConfigs > 0; ++k)
            if (rivals[k].is_number_integer() &&
                (rivals[k].get<int64_t>() < 0 || static_cast<size_t>(rivals[k].get<int64_t>()) >= aiConfigs))
                out.Add(Index(at, "aiConfigsIndex", k), "rival settings " + std::to_string(rivals[k].get<int64_t>()) + " do not exist");
        // An absent limit is passed over here, and 1 is the lowest value accepted.
        if (const auto years = IntAt(m, "yearsLimit"); years && *years < 1) out.Add(Member(at, "yearsLimit"), "the year limit is below 1");
        if (ListAt(m, "missions").empty()) out.Add(Member(at, "missions"), "a mission without targets is won at once");
        Targets(m, at, out);
    }
}

// Who owns each region at the start of a mission on this map config: the map's owners with
// the config's settings over them.
std::map<int64_t, int64_t> StartOwners(const json& map, const json& config) {
    // Keyed by region id. A region without a readable owner counts as 0, the player, and the same
    // holds for a setting without an ownerId.
    std::map<int64_t, int64_t> owners;
    for (const json& r : ListAt(map, "regions"))
        if (const auto id = IntAt(r, "id")) owners[*id] = IntAt(r, "owner").value_or(0);
    // A setting for a region the map lacks is ignored, so it cannot bring in an owner who holds
    // nothing there. A region with owner 1 on the map and a setting with ownerId 0 starts as the
    // player's.
    for (const json& rc : ListAt(config, "regionConfig"))
        if (const auto id = IntAt(rc, "regionId"); id && owners.count(*id)) owners[*id] = IntAt(rc, "ownerId").value_or(0);
    return owners;
}

void MapConfigs(const Assets& a, Faults& out) {
    out.File(a.Label("MapConfigSO"));
    const json& list = ListAt(a.Doc("MapConfigSO"), "mapConfig");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index("", "mapConfig", i);
        const auto index = IntAt(list[i], "mapIndex");
        // An absent mapIndex makes this false without a fault here. The region settings are then
        // still tested for repeats, but not against a map.
        const bool mapOk = index && *index >= 0 && static_cast<size_t>(*index) < a.maps.size();
        if (index && !mapOk) {
            out.Add(Member(at, "mapIndex"), "map " + std::to_string(*index) + " does not exist");
            continue;
        }
        // A map with type faults is null too, since CheckAssets stores a map's value only after
        // its types pass. Going on would report each region setting as not on the map.
        if (mapOk && a.maps[static_cast<size_t>(*index)].value.is_null()) {
            out.Add(Member(at, "mapIndex"), "map " + std::to_string(*index) + " (" + a.maps[static_cast<size_t>(*index)].label +
                                                ") is missing or does not read: the mission places no map");
            continue;
        }
        std::set<int64_t> ids;
        if (mapOk)
            for (const json& r : ListAt(a.maps[static_cast<size_t>(*index)].value, "regions"))
                if (const auto id = IntAt(r, "id")) ids.insert(*id);
        const json& regions = ListAt(list[i], "regionConfig");
        std::set<int64_t> seen;
        for (size_t k = 0; k < regions.size(); ++k) {
            const std::string rat = Index(at, "regionConfig", k);
            const auto id = IntAt(regions[k], "regionId");
            if (id && mapOk && !ids.count(*id))
                out.Add(Member(rat, "regionId"), "region " + std::to_string(*id) + " is not on map " + std::to_string(*index));
            // insert gives false in second for an id already seen, so each repeat is reported. The
            // test is separate from the one above, and one setting can get both faults.
            if (id && !seen.insert(*id).second)
                out.Add(Member(rat, "regionId"), "region " + std::to_string(*id) + " is set twice; only the first counts");
        }
    }
}

// Every mission's start: the player owns a region, and every rival that owns one has settings.
void MissionStarts(const Assets& a, Faults& out, bool rivalSettings) {
    out.File(a.Label("MissionListSO"));
    const json& configs = ListAt(a.Doc("MapConfigSO"), "mapConfig");
    const json& list = ListAt(a.Doc("MissionListSO"), "mission");
    for (size_t i = 0; i < list.size(); ++i) {
        const auto id = IntAt(list[i], "mapConfigId");
        // The id has to be in range before it is used as a position. Missions reports one that is
        // out of range when there are map configs at all.
        if (!id || *id < 0 || static_cast<size_t>(*id) >= configs.size()) continue;
        const json& config = configs[static_cast<size_t>(*id)];
        const auto index = IntAt(config, "mapIndex");
        // Without a readable map the owners are unknown, so the mission is skipped here.
        // MapConfigs names an index out of range or an empty map place.
        if (!index || *index < 0 || static_cast<size_t>(*index) >= a.maps.size() ||
            a.maps[static_cast<size_t>(*index)].value.is_null())
            continue;
        const auto owners = StartOwners(a.maps[static_cast<size_t>(*index)].value, config);
        // The distinct owners at the start: 0 is the player, 1 and 2 are the rivals.
        std::set<int64_t> present;
        for (const auto& entry : owners) present.insert(entry.second);
        const std::string at = Index("", "mission", i);
        if (!present.count(0)) out.Add(Member(at, "mapConfigId"), "the player owns no region at the start");
        // Rival n needs at least n entries: with one entry, rival 1 is covered and rival 2 is
        // reported if it owns a region.
        const size_t rivals = ListAt(list[i], "aiConfigsIndex").size();
        for (int64_t rival : {1, 2})
            if (rivalSettings && present.count(rival) && static_cast<size_t>(rival) > rivals)
                out.Add(Member(at, "aiConfigsIndex"), "rival " + std::to_string(rival) +
                                                          " owns regions but has no settings (it would play the built-in ones)");
    }
}

void Rivals(const Assets& a, Faults& out) {
    out.File(a.Label("AiConfigSO"));
    const json& list = ListAt(a.Doc("AiConfigSO"), "aiConfigs");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index("", "aiConfigs", i);
        const json& kinds = ListAt(list[i], "armiesParam");
        double sum = 0;
        for (size_t k = 0; k < kinds.size(); ++k) {
            // A negative weight counts as 0, so it cannot cancel a positive one: -2 and 3 add up
            // to 3. A missing weight adds 0 as well.
            sum += std::max(0.0, NumberAt(kinds[k], "spawnWeight").value_or(0));
        }
        // A list without records is not reported by this test, which asks only whether existing
        // records can be picked by weight.
        if (!kinds.empty() && sum <= 0) out.Add(Member(at, "armiesParam"), "the spawn weights add up to 0");
        // A missing maxArmies passes here, while -1 written out is reported like any other
        // negative number.
        if (const auto max = IntAt(list[i], "maxArmies"); max && *max < 0)
            out.Add(Member(at, "maxArmies"), "negative army cap (-1 marks missing settings)");
    }
}

void Events(const Assets& a, Faults& out) {
    out.File(a.Label("EventsConfigSO"));
    const json& list = ListAt(a.Doc("EventsConfigSO"), "events");
    std::set<int64_t> ids;
    double sum = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index("", "events", i);
        sum += std::max(0.0, NumberAt(list[i], "change").value_or(0));
        const auto id = IntAt(list[i], "eventId");
        if (id && !ids.insert(*id).second) out.Add(Member(at, "eventId"), "event id " + std::to_string(*id) + " is used twice; only the first counts");
        bool bound = false;
        for (const auto& b : a.boundEvents) bound = bound || (id && b.second == *id);
        // Without bound events in the options there is nothing to compare with, so this test is
        // off, and the last loop of the function has nothing to walk.
        if (id && !a.boundEvents.empty() && !bound) out.Add(Member(at, "eventId"), "no event of the campaign takes id " + std::to_string(*id));
    }
    // Chances of 0.6 and 0.5 make 1.1 and are reported. A total below 1 is accepted.
    if (sum > 1) out.Add("events", "the event chances add up to " + Fixed(sum) + ", above 1");
    // The opposite direction of the test above: each bound event must have a record. It needs the
    // ids of the whole list, so it comes after the loop.
    for (const auto& [name, id] : a.boundEvents)
        if (!ids.count(id)) out.Add("events", "no record for event id " + std::to_string(id) + ", which " + name + " takes");
}


void Boosts(const Assets& a, Faults& out) {
    out.File(a.Label("BoostConfigSO"));
    const json& doc = a.Doc("BoostConfigSO");
    const json& list = ListAt(doc, "boosts");
    // The event ids are gathered before the walk, for boosts whose value[0] is an event id.
    std::set<int64_t> events, ids;
    for (const json& e : ListAt(a.Doc("EventsConfigSO"), "events"))
        if (const auto id = IntAt(e, "eventId")) events.insert(*id);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index("", "boosts", i);
        const json& value = ListAt(list[i], "value");
        // The order of the two tests keeps value[0] from being read on an empty list. A boost that
        // fails here gets no id or event test.
        if (value.empty() || !value[0].is_number()) {
            out.Add(Member(at, "value"), "a boost needs value[0]");
            continue;
        }
        if (const auto id = IntAt(list[i], "id"); id && !ids.insert(*id).second)
            out.Add(Member(at, "id"), "boost id " + std::to_string(*id) + " is used twice");
        const auto type = EnumAt(list[i], "type", BoostTypes());
        // The event id is stored as a plain number, so it is rounded to the nearest whole one:
        // 11.9 gives 12, where a cast alone would give 11.
        const auto event = static_cast<int64_t>(std::nearbyint(value[0].get<double>()));
        if (type && *type == kBoostEventDisable && !events.count(event))
            out.Add(Member(at, "value") + "[0]", "event id " + std::to_string(event) + " does not exist");
    }
}

void Armies(const Assets& a, const std::set<int32_t>& cards, Faults& out) {
    out.File(a.Label("ArmiesConfigSO"));
    const json& list = ListAt(a.Doc("ArmiesConfigSO"), "armiesConfigs");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index("", "armiesConfigs", i);
        NeedsCard(list[i], "armiesType", at, cards, out);
    }
}

void Cards(const Assets& a, Faults& out) {
    out.File(a.Label("CardConfigSO"));
    const json& list = ListAt(a.Doc("CardConfigSO"), "cardConfig");
    std::set<int32_t> kinds;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index("", "cardConfig", i);
        // The set filled here finds repeats and also serves the villager test after the loop.
        if (const auto k = EnumAt(list[i], "armiesType", ArmyKinds()); k && !kinds.insert(*k).second)
            out.Add(Member(at, "armiesType"), "a second card config for " + ArmyKinds().NameOf(*k) + "; only the first counts");
        const size_t grades = ListAt(list[i], "grades").size();
        for (const char* member : {"gradesCost", "gradesDiamondCost"}) {
            const size_t n = ListAt(list[i], member).size();
            // Both price lists need one entry per grade: with 5 grades, a list of 4 or of 6
            // entries is reported.
            if (n != grades)
                out.Add(Member(at, member), "has " + std::to_string(n) + " entries, grades has " + std::to_string(grades));
        }
    }
    // The new player's deck holds a villager.
    if (!kinds.count(kVillager)) out.Add("cardConfig", "no card config for army kind VILLAGER, the first card of every player");
}

void Chests(const Assets& a, const std::set<int32_t>& cards, Faults& out) {
    out.File(a.Label("ChestConfigSO"));
    const json& doc = a.Doc("ChestConfigSO");
    const json& list = ListAt(doc, "chestConfigs");
    std::set<int32_t> types;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index("", "chestConfigs", i);
        if (const auto t = EnumAt(list[i], "chestType", ChestTypes()); t) {
            if (*t == 0) out.Add(Member(at, "chestType"), "NONE is not a chest type");
            // The types are gathered for the chestDropConfigs test below, which is valid only
            // after the whole chest list has been walked.
            types.insert(*t);
        }
        const auto lo = IntAt(list[i], "minDiamond"), hi = IntAt(list[i], "maxDiamond");
        // A range of 5 to 5 holds no value and is reported, while 5 to 6 passes. A maxDiamond of 0
        // or less is not compared.
        if (lo && hi && *hi > 0 && *lo >= *hi)
            out.Add(Member(at, "maxDiamond"), "the diamond range is empty (the upper bound is excluded)");
        const json& drops = ListAt(list[i], "cardDropConfigs");
        double sum = 0;
        for (size_t k = 0; k < drops.size(); ++k) {
            const std::string dat = Index(at, "cardDropConfigs", k);
            NeedsCard(drops[k], "armiesType", dat, cards, out);
            sum += std::max(0.0, NumberAt(drops[k], "dropChange").value_or(0));
        }
        // These are weights, so only a sum above 0 is asked for. A chest with no drop records also
        // ends at 0 and is reported.
        if (sum <= 0) out.Add(Member(at, "cardDropConfigs"), "the card weights add up to 0: no random card can drop");
    }
    const json& drops = ListAt(doc, "chestDropConfigs");
    double sum = 0;
    for (size_t i = 0; i < drops.size(); ++i) {
        const std::string at = Index("", "chestDropConfigs", i);
        sum += std::max(0.0, NumberAt(drops[i], "dropChange").value_or(0));
        // The Has test leaves out numbers the chest table does not know, so they are not reported
        // as missing chest configs.
        if (const auto t = EnumAt(drops[i], "chestType", ChestTypes()); t && ChestTypes().Has(*t) && !types.count(*t))
            out.Add(Member(at, "chestType"), "no chest config for chest type " + ChestTypes().NameOf(*t));
    }
    // Unlike the card weights, these are chances with a ceiling on their total: 0.7 and 0.4 make
    // 1.1 and are reported, while a total of 0 passes.
    if (sum > 1) out.Add("chestDropConfigs", "the chest chances add up to " + Fixed(sum) + ", above 1");
}

}  // namespace

// The rivalSettings flag reaches MissionStarts only. Each of the three rules sets its own document
// name before adding faults, so none relies on the one before it.
void CheckMissionRules(const Assets& assets, Faults& out, bool rivalSettings) {
    Missions(assets, out);
    MissionStarts(assets, out, rivalSettings);
    MapConfigs(assets, out);
}

void CheckDocumentRules(const Assets& assets, Faults& out) {
    // Taken from the documents as they stand at this call, so the cards of a remote document
    // applied before it count.
    const std::set<int32_t> cards = CardKinds(assets);
    CheckMissionRules(assets, out, true);
    Rivals(assets, out);
    Events(assets, out);
    Boosts(assets, out);
    Armies(assets, cards, out);
    Cards(assets, out);
    Chests(assets, cards, out);
    Ranges(assets, out);
}

}  // namespace balancecheck
