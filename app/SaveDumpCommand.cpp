// `realms save dump FILE [--key K] [--salt N]`: prints what a save file holds.

#include <iostream>

#include "app/Commands.h"
#include "persistence/GameSettings.h"
#include "persistence/SaveDump.h"

namespace app {

namespace {
int RunDump(const Invocation& inv) {
    // --data-dir has been applied by now: read the settings (and their override) from there.
    GameSettings::Reload();
    std::vector<std::string> args{inv.positionals.at(0)};
    for (const char* name : {"--key", "--salt"})
        if (inv.Has(name)) {
            args.emplace_back(name);
            args.push_back(inv.Get(name));
        }
    return RunSaveDump(args, std::cout, std::cerr);
}
}  // namespace

Command SaveDumpCommand() {
    Command c;
    c.name = "save dump";
    c.summary = "decipher a save file and print its JSON and whether its digest matches";
    c.usage = "realms save dump FILE [--key K] [--salt N]";
    c.details =
        "FILE is a .pso file of the data folder; its digest is FILE.hash. The key and the salt default "
        "to the game's settings. Exit status: 0 the digest matches, 1 it is missing or does not match, "
        "2 bad input.";
    c.positionals = {"FILE"};
    c.minPositionals = c.maxPositionals = 1;
    c.options = {
        {"--key", "K", "cipher key (default: the game's settings)"},
        {"--salt", "N", "digest salt (default: the game's settings)"},
    };
    c.run = RunDump;
    // With its key given it reads a save file without the game's settings.
    c.needsAssets = [](const Invocation& inv) { return !inv.Has("--key"); };
    return c;
}

}  // namespace app
