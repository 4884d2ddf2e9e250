#pragma once
// The `realms` command line: picks the command named by the leading words (the default
// command when there is none), parses its options, runs it, and turns bad input into one
// line on stderr and a non-zero exit code.

#include <string>
#include <vector>

namespace app {

int RunCli(const std::vector<std::string>& args);

// The text of `realms --help`.
std::string ProgramHelp();

}  // namespace app
