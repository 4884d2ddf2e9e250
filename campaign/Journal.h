#pragma once
// The journal of the running mission: every player command that was executed, in order, with
// the year it was given in, its arguments and how it ended. It is a plain record (copyable,
// written to and read from JSON under fixed keys), so that the mission can later be saved as
// the commands that made it, or a step taken back, from this list alone. The balance manager
// empties it with the rest of the mission state before every scene change.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Fields.h"

// The player's actions in a mission. The values are stored: never renumber them.
enum class CommandKind : int32_t {
    RaiseArmy = 1,   // arguments: region id, slot, army kind
    OrderMarch = 2,  // region id, slot, target region id
    MakeOffer = 3,   // region id, gold
    BuyUpgrade = 4,  // resource kind, index among that kind's upgrades (-1: a button's own upgrade)
    EndYear = 5,     // none
};

struct JournalEntry {
    int32_t year = 0;  // the year the command was given in
    CommandKind kind = CommandKind::EndYear;
    std::vector<int32_t> args;
    bool done = false;
    std::string reason;  // why it was refused; empty when done

    bool operator==(const JournalEntry&) const = default;
};
REALMS_KEYED_FIELDS(JournalEntry, (year, "year"), (kind, "kind"), (args, "args"), (done, "done"), (reason, "reason"));

struct Journal {
    std::vector<JournalEntry> entries;

    bool operator==(const Journal&) const = default;

    // The mission's journal.
    static Journal& Current();

    void Record(JournalEntry entry) { entries.push_back(std::move(entry)); }
    // The entries of one year, in order.
    std::vector<JournalEntry> OfYear(int32_t year) const;
    void Clear() { entries.clear(); }

    std::string ToJson() const;
    // Throws engine::json::JsonError for a text that is no journal.
    static Journal FromJson(const std::string& text);
};
REALMS_KEYED_FIELDS(Journal, (entries, "entries"));
