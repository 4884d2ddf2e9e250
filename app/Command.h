#pragma once
// A command of the `realms` program. Each command lives in its own file, returns its
// description from a factory function, and is listed once in CommandList.cpp.
//
// Every command accepts the common options --help, --version, --verbose, --data-dir DIR and
// --seed S; the parser handles those, so a command declares only its own options and
// positional arguments.

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// Bad input on the command line: main prints "realms: <message>" and exits with kExitUsage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // the command could not do its job
constexpr int kExitUsage = 2;    // bad input: usage, or input that cannot be read (the assets too)

struct Option {
    std::string name;   // "--out"
    std::string value;  // "F.png" for an option with a value; empty for a flag
    std::string help;
};

// The command line as a command receives it.
struct Invocation {
    std::vector<std::string> positionals;
    std::map<std::string, std::string> options;  // by name, "--out" -> "a.png"; flags -> ""

    bool Has(const std::string& name) const { return options.count(name) != 0; }
    std::string Get(const std::string& name, const std::string& fallback = {}) const {
        auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
};

struct Command {
    std::string name;        // one or more words: "shot", "save dump"
    std::string summary;     // one line for `realms --help`
    std::string usage;       // "realms shot SCENE --out F.png [--size WxH] [--frames N]"
    std::string details;     // further paragraphs of the command's --help (optional)
    std::vector<Option> options;
    std::vector<std::string> positionals;  // names of the positional arguments, for --help
    size_t minPositionals = 0;
    size_t maxPositionals = 0;
    std::function<int(const Invocation&)> run;
    // Whether this run reads the shipped assets; without them it ends with exit status 2
    // before it starts. Most commands always do.
    std::function<bool(const Invocation&)> needsAssets = [](const Invocation&) { return true; };

    // The command's --help text.
    std::string Help() const;
};

// Every command of the program, in the order `realms --help` lists them. The first one is
// what `realms` runs without a command word.
const std::vector<Command>& AllCommands();

}  // namespace app
