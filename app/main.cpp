// The `realms` program: the game in a window, and the headless commands beside it.

#include <string>
#include <vector>

#include "app/Cli.h"

int main(int argc, char** argv) {
    return app::RunCli(std::vector<std::string>(argv + 1, argv + argc));
}
