// The registry of commands: one factory per command file, listed here once.

#include "app/Command.h"
#include "app/Commands.h"

namespace app {

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> commands = {
        PlayCommand(),
        ShotCommand(),
        SaveDumpCommand(),
        SimCommand(),
        MakeMapsCommand(),
        CheckBalanceCommand(),
    };
    return commands;
}

}  // namespace app
