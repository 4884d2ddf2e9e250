#pragma once
// The answer of a player action's check between missions: done, or refused with a short reason
// in the game's voice ("Not enough diamonds: 12 more needed"). The screens draw a control
// switched off, with this reason, from the same check that the action itself runs first, so a
// control never says yes to what the action then refuses.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/i18n/Tr.h"

namespace progression {

class Check {
public:
    static Check Done() { return Check{}; }
    // `reason` is the player's text already in their language (Tr at the call).
    static Check Refused(std::string reason) {
        return Check{reason.empty() ? engine::i18n::Tr("Refused") : std::move(reason)};
    }
    // "Not enough diamonds: N more needed" for a price of `price` with `held` diamonds.
    static Check Diamonds(int32_t held, int32_t price) {
        if (held >= price) return Done();
        const int64_t missing = static_cast<int64_t>(price) - held;
        return Refused(engine::i18n::TrN("Not enough diamonds: {n} more needed", "Not enough diamonds: {n} more needed",
                                         missing));
    }

    bool done() const { return reason_.empty(); }
    explicit operator bool() const { return done(); }
    // Empty when done.
    const std::string& reason() const { return reason_; }

private:
    Check() = default;
    explicit Check(std::string reason) : reason_(std::move(reason)) {}
    std::string reason_;
};

}  // namespace progression
