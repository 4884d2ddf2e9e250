#include "sim/BalancePage.h"

#include <iterator>

#include "sim/SimReport.h"

namespace sim {

namespace {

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
    "  raises an army in each region and marches it into a foreign neighbour, and buys a bordering\n"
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
    "in its first two years. The content is still tuned for the typical player alone: its first five\n"
    "missions meet their goal, while the skilled player wins most missions, the late ones included,\n"
    "far more often than 60 %, and wins several of the early and middle missions in year 2.\n"
    "\n";

const std::string kTitles[] = {"Typical player", "Skilled player", "Plain plan"};

const char* const kNotes =
    "## Notes\n"
    "\n"
    "- The typical bot buys only gold and food upgrades unless a mission asks it to collect a resource, so\n"
    "  the wood and iron growth targets come paired with a collect target of the same resource.\n"
    "- Most missions are economic: the bot's pace is steady, so the year limit is what sets the win\n"
    "  rate. Many limits are therefore short (four to eleven years); the rate moves steeply with the\n"
    "  limit and with the size of a collect target, and not always monotonically, because the bot\n"
    "  saves toward its goals by the years left.\n"
    "- The hold-out missions 13, 22 and 28 face the raider tiers (the last three rival tiers): they\n"
    "  act from the first year with deep purses. On the small map of mission 13 they take the whole\n"
    "  realm in about a quarter of the runs; on the large maps of 22 and 28 the bot's realm grows\n"
    "  faster than any rival can take it, so those two pair a short hold-out with collect targets\n"
    "  and a tight year limit, and their losses are by the year limit.\n"
    "- Mission 24 is no longer a whole-map takeover: on the 31-region map the bot needed more than\n"
    "  forty years. Three takeovers remain (10, 17, 30); the last one is the long finale (45 years).\n"
    "- The rates carry the noise of 100 runs (a few points either way); the typical player's curve\n"
    "  is smooth in its trend (about 95 % at the start, 75-85 % in the middle, 35-60 % at the end).\n"
    "- The plain plan wins most economic missions quickly (one repeated upgrade multiplies every\n"
    "  factory), and no takeover, since it raises no army but villagers.\n";

}  // namespace

std::string CheckTables(const std::vector<std::vector<MissionRow>>& check) {
    std::string out;
    for (size_t i = 0; i < check.size() && i < std::size(kPlayers); ++i) {
        if (i) out += "\n";
        out += ReportAllTable(kCheckRuns, kCheckSeed, check[i], kPlayers[i]);
    }
    return out;
}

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
    page += kCheckHeading;
    page += "\n\nThe test suite plays these few runs again and compares them with these tables; when they differ, "
            "write this page anew with the command above.\n\n";
    page += CheckTables(tables.check);
    return page;
}

std::string CheckTableOf(const std::string& page) {
    const size_t at = page.find(std::string(kCheckHeading) + "\n");
    if (at == std::string::npos) return {};
    const size_t table = page.find("Difficulty table:", at);
    return table == std::string::npos ? std::string{} : page.substr(table);
}

}  // namespace sim
