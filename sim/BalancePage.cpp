/*
 * Assembles a markdown page in one string: fixed prose, one rendered table per player, and at the
 * end a second set of tables from a small fixed run. BalancePage appends the parts in order and
 * takes the closing part from CheckTables, which a caller can also use by itself. CheckTableOf
 * goes the other way and cuts that closing part out of a finished page by searching for its
 * heading. Writer and reader therefore share a layout: a change to the heading, or to what stands
 * after it, affects both.
 */
#include "sim/BalancePage.h"

#include <iterator>

#include "sim/SimReport.h"

namespace sim {

namespace {

// The run count, seed and goals in this prose are plain text, not filled in from BalancePage's
// arguments, so they are edited by hand when the figures change. The blank line at the end
// separates it from the first player's title.
const char* const kIntro =
    "# Campaign balance\n"
    "\n"
    "The difficulty curve of the shipped campaign: every mission played headless by three bot players,\n"
    "100 runs each, with the cards a player typically holds there. This page is written by\n"
    "\n"
    "    realms sim --all --runs 100 --seed 1 --markdown > docs/balance.md\n"
    "\n"
    "(release build; one player's table takes about 0.5 s for the typical player and the plain plan\n"
    "and about 2 s for the skilled player on one core). `realms sim --all --player typical|skilled|plain`\n"
    "prints one player's table; typical is the default. The missions, their map settings and the rival\n"
    "tiers are written by `scripts/make_balance.py`; the maps by `realms make-maps` from the seeds in\n"
    "`mapgen/ShippedMaps.cpp`. Check any change with `realms check-balance`.\n"
    "\n"
    "The players:\n"
    "\n"
    "- **Typical**: buys the food and gold upgrades it can spare (saving toward a collect target),\n"
    "  and those of wood or iron when a target asks their yearly production to grow; raises an army\n"
    "  in each region and marches it into a foreign neighbour, and buys a bordering\n"
    "  region it can well afford.\n"
    "- **Skilled**: values every production upgrade by playing the economy forward to the year limit\n"
    "  (the people's growth and hunger included) and stacks the one of the best plan, buying the\n"
    "  upgrade that feeds its price when wood, iron or food runs short; takes free land early; keeps\n"
    "  its people fed; and raises armies and buys regions as the typical player does when a target\n"
    "  asks it to hold out, take over, grow the people or grow the gold.\n"
    "- **Plain**: the plan a new player tries first: villagers into free land, then the cheapest\n"
    "  production upgrade of each target's resource, stacked for as long as it can pay.\n"
    "\n"
    "Seeds: run i of a table with seeds from S is seeded with SplitMix64(SplitMix64(S) + i), SplitMix64\n"
    "being the 64-bit finaliser of that generator, so tables of different seeds are independent samples.\n"
    "\n"
    "Goals of the curve: the typical player wins the first five missions in at least 90 % of runs; the\n"
    "skilled player wins each of the last five in 30 % to 60 % and none of the last ten in fewer than\n"
    "40 % of its year limit; no mission falls below 20 % for the skilled player; neither wins a mission\n"
    "in its first two years. The plain plan wins none of the last ten in fewer than 40 % of its year\n"
    "limit either. The goals hold on the seeds 1, 101, 201, 301 and 401.\n"
    "\n";

// Read with the same index as kPlayers, so the order must match. The loop in BalancePage is
// bounded by the size of kPlayers, not of this array: a fourth player without a fourth title would
// read past its end.
const std::string kTitles[] = {"Typical player", "Skilled player", "Plain plan"};

// Neither this text nor kIntro may contain the line of kCheckHeading, because CheckTableOf stops
// at the first one it finds. The mission numbers and map names are written by hand and do not
// follow the campaign data.
const char* const kNotes =
    "## Notes\n"
    "\n"
    "- The missions play on ten maps, each with a character of its own: an open vale (Green Vale), a\n"
    "  river valley (Twin Rivers), a coast (Salt Coast), the marches and fens (High Marches,\n"
    "  Fenlands), a mountain pass (Stone Gate), islands joined by fords (Ford Isles), a crowded\n"
    "  heartland held by a rival (Crowded Heart), three lands between two rivers (Broken Crown) and\n"
    "  the large Kingdom of Ash. The realms start in different corners from map to map, and the\n"
    "  missions on one map differ in the people of the rivals' and the free regions.\n"
    "- The typical bot buys the upgrades of one resource once a year where the skilled one stacks\n"
    "  them, so a growth target alone (missions 6, 9 and 16) is a few years' work for the first and a\n"
    "  quick one for the second.\n"
    "- Most missions are economic: the bot's pace is steady, so the year limit is what sets the win\n"
    "  rate. Many limits are therefore short (four to eleven years); the rate moves steeply with the\n"
    "  limit and with the size of a collect target, and not always monotonically, because the bot\n"
    "  saves toward its goals by the years left.\n"
    "- The hold-out missions 13, 22 and 28 face the raider tiers (the last three rival tiers): they\n"
    "  act from the first year with deep purses. At the pass of mission 13 they take the whole realm\n"
    "  in about a quarter of the typical player's runs; on the large maps of 22 and 28 the bot's\n"
    "  realm grows faster than any rival can take it, so those two pair a short hold-out with collect\n"
    "  targets and a tight year limit, and their losses are by the year limit.\n"
    "- Three takeovers remain (10, 17, 30); the last one is the long finale.\n"
    "- The rates carry the noise of 100 runs (a few points either way).\n"
    "- The plain plan wins most economic missions quickly (one repeated upgrade multiplies every\n"
    "  factory), and no takeover, since it raises no army but villagers.\n";

}  // namespace

// The rows must come from kCheckRuns runs seeded from kCheckSeed, since those constants are handed
// to the report whatever was really played. Entries beyond the number of players are ignored, and
// an empty list gives an empty string.
std::string CheckTables(const std::vector<std::vector<MissionRow>>& check) {
    std::string out;
    for (size_t i = 0; i < check.size() && i < std::size(kPlayers); ++i) {
        // The newline goes between tables only: three tables get two, and the text ends just as
        // the last table does.
        if (i) out += "\n";
        out += ReportAllTable(kCheckRuns, kCheckSeed, check[i], kPlayers[i]);
    }
    return out;
}

// `runs` and `seed` go with `tables.rows` only; the check tables use their own constants. If
// `tables.rows` has fewer entries than there are players, the later players get no section, title
// included.
std::string BalancePage(int32_t runs, uint64_t seed, const PageTables& tables) {
    std::string page = kIntro;
    for (size_t i = 0; i < tables.rows.size() && i < std::size(kPlayers); ++i) {
        page += "## " + kTitles[i] + "\n\n";
        page += ReportAllTable(runs, seed, tables.rows[i], kPlayers[i]);
        page += "\n";
    }
    page += "\n";
    page += kNotes;
    page += "\n";
    // The text added next starts with a newline, which completes the heading line CheckTableOf
    // searches for. The sentence after it must not contain "Difficulty table:", or the cut would
    // begin inside that sentence.
    page += kCheckHeading;
    page += "\n\nThe test suite plays these few runs again and compares them with these tables; when they differ, "
            "write this page anew with the command above.\n\n";
    // This has to stay the last part: CheckTableOf returns everything up to the end of the page,
    // so text added below would be taken as part of the tables.
    page += CheckTables(tables.check);
    return page;
}

// Gives back exactly what CheckTables wrote as long as its first table opens with "Difficulty
// table:". A page without the heading, or without those words after it, gives an empty string.
std::string CheckTableOf(const std::string& page) {
    // The newline in the search keeps a longer heading that merely begins with the same words from
    // matching.
    const size_t at = page.find(std::string(kCheckHeading) + "\n");
    if (at == std::string::npos) return {};
    // Searching from the heading on passes over the players' main tables, which the same report
    // function writes higher up the page.
    const size_t table = page.find("Difficulty table:", at);
    return table == std::string::npos ? std::string{} : page.substr(table);
}

}  // namespace sim
