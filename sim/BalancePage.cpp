#include "sim/BalancePage.h"

#include <iterator>

#include "sim/SimReport.h"

namespace sim {

namespace {

const char* const kIntro =
    "# Campaign balance\n"
    "\n"
    "The difficulty curve of the shipped campaign: every mission played headless by the bot player,\n"
    "100 runs each. This page is written by\n"
    "\n"
    "    realms sim --all --runs 100 --seed 1 --markdown > docs/balance.md\n"
    "\n"
    "(release build; about 3 s on one core for all 30 missions). The missions, their map settings and\n"
    "the rival tiers are written by `scripts/make_balance.py`; the maps by `realms make-maps` from the\n"
    "seeds in `mapgen/ShippedMaps.cpp`. Check any change with `realms check-balance`.\n"
    "\n"
    "Goals of the curve: the first five missions won in at least 90 % of runs, the last five in 30 % to\n"
    "60 %, none below 20 %, none won in its first two years. The table below meets all four.\n"
    "\n";

const std::string kTitles[] = {"Typical player", "Skilled player", "Plain plan"};

const char* const kNotes =
    "## Notes\n"
    "\n"
    "- The bot buys only gold and food upgrades unless a mission asks it to collect a resource, so\n"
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
    "- The rates carry the noise of 100 runs (a few points either way); the curve is smooth in its\n"
    "  trend (about 95 % at the start, 75-85 % in the middle, 40-60 % at the end), with small bumps.\n";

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
