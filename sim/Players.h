#pragma once
// The players `realms sim` can put on a mission: the typical player (BotPlayer, the default),
// the skilled player (SkilledPlayer) and the plain plan of a new player (PlainPlayer).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sim/BotPlayer.h"
#include "sim/PlainPlayer.h"
#include "sim/SkilledPlayer.h"

namespace sim {

enum class Player { Typical, Skilled, Plain };

inline constexpr Player kPlayers[] = {Player::Typical, Player::Skilled, Player::Plain};

std::string PlayerName(Player player);  // "typical", "skilled", "plain"
std::optional<Player> PlayerNamed(std::string_view name);
// How the player plays, in one line, for the tables' headers.
std::string PlayerRule(Player player);

// A fresh player of the kind for one run.
class AnyPlayer {
public:
    explicit AnyPlayer(Player player);
    void PlayYear();

private:
    std::variant<BotPlayer, SkilledPlayer, PlainPlayer> bot;
};

}  // namespace sim
