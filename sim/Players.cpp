/*
 * Maps each kind of player to its name, its description and the bot that plays it. AnyPlayer picks
 * the bot once at construction and forwards each year to it, so whatever the bot keeps lasts for
 * the run.
 */
#include "sim/Players.h"

namespace sim {

std::string PlayerName(Player player) {
    switch (player) {
        case Player::Typical: return "typical";
        case Player::Skilled: return "skilled";
        case Player::Plain: return "plain";
    }
    return "typical";
}

std::optional<Player> PlayerNamed(std::string_view name) {
    // Goes through PlayerName, so the two cannot drift apart. The match is exact: "Typical" finds
    // nothing, and a kind left out of kPlayers cannot be found by name.
    for (Player p : kPlayers)
        if (PlayerName(p) == name) return p;
    return std::nullopt;
}

std::string PlayerRule(Player player) {
    switch (player) {
        case Player::Typical:
            return "the typical bot buys the food and gold upgrades it can spare, and the wood or iron ones a "
                   "growth target asks for, raises an army in each region and marches it into a foreign "
                   "neighbour, and buys a bordering region it can well afford";
        case Player::Skilled:
            return "the skilled bot values each upgrade by playing the economy forward to the year limit and "
                   "stacks the best one, takes free land early, keeps its people fed, and raises armies and buys "
                   "regions when a target asks to hold out, take over, grow the people or grow the gold";
        case Player::Plain:
            return "the plain plan stacks the cheapest production upgrade of each target's resource and sends "
                   "villagers into free land";
    }
    return {};
}

AnyPlayer::AnyPlayer(Player player) {
    // The variant starts out holding a BotPlayer, so a value outside the enum plays as the typical
    // bot, in line with PlayerName's fallback.
    switch (player) {
        case Player::Typical: bot.emplace<BotPlayer>(); break;
        case Player::Skilled: bot.emplace<SkilledPlayer>(); break;
        case Player::Plain: bot.emplace<PlainPlayer>(); break;
    }
}

void AnyPlayer::PlayYear() {
    std::visit([](auto& b) { b.PlayYear(); }, bot);
}

}  // namespace sim
