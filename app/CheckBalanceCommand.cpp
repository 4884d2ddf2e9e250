// `realms check-balance [DIR] [--remote FILE]`: validates the balance documents and the maps
// of an assets folder, naming each fault by file and JSON path.

#include <iostream>

#include "app/Commands.h"
#include "balance/AssetsFolder.h"
#include "balancecheck/BalanceCheck.h"
#include "campaign/events/EventBindings.h"

namespace app {

namespace {

// Fault lines go to standard output, and the closing count or pass line to standard error, so the
// output can be piped as a plain list. Bad input is thrown as UsageError, which RunCli turns into
// exit status 2.
int RunCheckBalance(const Invocation& inv) {
    balancecheck::Options options;
    for (const EventBinding& b : EventBindings()) options.boundEvents.emplace_back(b.className, b.eventId);
    if (inv.Has("--remote")) {
        // ParseArguments lets an empty value through, as in "--remote=", so it is refused here
        // before the check starts.
        options.remote = inv.Get("--remote");
        if (options.remote.empty()) throw UsageError("--remote needs a file");
    }
    const std::filesystem::path folder = inv.positionals.empty() ? AssetsFolder() : std::filesystem::path(inv.positionals[0]);
    std::error_code ec;
    // With the error code overload, a path that does not exist or cannot be looked up gives false
    // instead of a filesystem exception, so it ends as bad input (status 2) and not as a failure
    // (status 1).
    if (!std::filesystem::is_directory(folder, ec)) throw UsageError(folder.string() + ": no such folder");
    const std::vector<std::string> faults = balancecheck::CheckAssets(folder, options);
    for (const std::string& line : faults) std::cout << line << "\n";
    if (!faults.empty()) {
        std::cerr << faults.size() << (faults.size() == 1 ? " fault\n" : " faults\n");
        return kExitFailure;
    }
    std::cerr << folder.string() << ": the balance and the maps pass\n";
    return kExitOk;
}

}  // namespace

Command CheckBalanceCommand() {
    Command c;
    c.name = "check-balance";
    c.summary = "validate the balance documents and the maps, naming each fault by file and JSON path";
    c.usage = "realms check-balance [DIR] [--remote FILE]";
    c.details =
        "DIR is an assets folder holding balance/*.json, maps/map_<number>_*.json and the tutorial's "
        "tutorial/*.json (default: the shipped assets). "
        "With --remote, FILE is a remote configuration document (one object of key to document text), "
        "applied over DIR's documents the way the game applies it before the check. "
        "Exit status: 0 everything passes, 1 a fault was found (one line each on standard output), 2 bad input.";
    c.positionals = {"DIR"};
    c.minPositionals = 0;
    c.maxPositionals = 1;
    c.options = {
        {"--remote", "FILE", "a remote configuration document to apply over the folder's documents"},
    };
    c.run = RunCheckBalance;
    // A run with DIR reads that folder, so RunCli must not stop it when the shipped assets are
    // absent.
    c.needsAssets = [](const Invocation& inv) { return inv.positionals.empty(); };
    return c;
}

}  // namespace app
