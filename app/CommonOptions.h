#pragma once
// The options every command takes, and the parser that splits a command's arguments.

#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Command.h"

namespace app {

// --help, --version, --verbose, --data-dir DIR, --seed S, --lang CODE.
const std::vector<Option>& CommonOptions();

// Parses `args` (the words after the command name) against the command's options and the
// common ones. Accepts "--name value" and "--name=value". Throws UsageError on an unknown
// option, a missing value or a wrong number of positional arguments (unless --help or --version is given).
Invocation ParseArguments(const Command& command, const std::vector<std::string>& args);

// Applies --data-dir (else the platform's preference folder, created on demand), --seed and
// --verbose (without it, standard error shows only warnings and errors) and --lang (ui/LanguageSetting.h).
// Throws UsageError on a seed that is not a whole number.
void ApplyCommonOptions(const Invocation& inv);

// Number parsing for option values, with the option's name in the error.
int64_t ParseInteger(const std::string& option, const std::string& text, int64_t min, int64_t max);
uint64_t ParseSeed(const std::string& text);

// The mission a command is pointed at, as an index into the mission list, or none when neither
// option is given. `--mission N` counts from 1, as the mission map, the briefing and every
// table do; `--mission-index I` names the same mission counted from 0, the numbering the
// command line used before, kept for older scripts. Both at once is a usage error.
std::optional<int32_t> MissionOption(const Invocation& inv);
// The help lines of the two options, for a command's option list.
Option MissionOptionHelp(const std::string& what);
Option MissionIndexOptionHelp();

}  // namespace app
