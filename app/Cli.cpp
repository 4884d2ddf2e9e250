/*
 * Turns the program's words into one command run and an exit status. RunCli collects the common
 * options standing before the command word, Match picks the command by the words of its name, and
 * the collected options are joined with what follows so that ParseArguments sees a single list.
 * ApplyCommonOptions has to come before the command's own function, which then starts with the
 * seed, language and data folder already set. The help texts are built from the same command and
 * option tables that the matching reads.
 */
#include "app/Cli.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <sstream>

#include "app/Command.h"
#include "app/CommonOptions.h"
#include "engine/core/Application.h"

namespace app {

namespace {

// Splits on whitespace, so repeated spaces yield no empty words.
std::vector<std::string> Words(const std::string& name) {
    std::vector<std::string> out;
    std::istringstream in(name);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The command whose name's words begin `args` (the longest such name wins, so "save dump"
// and "save" could both exist); `consumed` is the number of words it used.
const Command* Match(const std::vector<std::string>& args, size_t& consumed) {
    const Command* best = nullptr;
    consumed = 0;
    for (const auto& c : AllCommands()) {
        const auto words = Words(c.name);
        // Skipping names with no more words than the best match so far makes the longest win in
        // whatever order they are listed. The first test also keeps args[i] below within bounds.
        if (words.size() > args.size() || words.size() <= consumed) continue;
        bool same = true;
        for (size_t i = 0; i < words.size() && same; ++i) same = words[i] == args[i];
        if (same) {
            // The pointer stays valid because AllCommands returns a static vector.
            best = &c;
            consumed = words.size();
        }
    }
    return best;
}

std::string CommandNames() {
    std::string out;
    for (const auto& c : AllCommands()) out += (out.empty() ? "" : ", ") + c.name;
    return out;
}

std::string Column(const std::string& left, size_t width) {
    // Text that fills the column still gets two spaces, so it cannot run into the help:
    // "check-balance" has 13 characters against a width of 12.
    return left.size() >= width ? left + "  " : left + std::string(width - left.size(), ' ');
}

std::string OptionLines(const std::vector<Option>& options) {
    std::string out;
    for (const auto& o : options)
        out += "  " + Column(o.name + (o.value.empty() ? "" : " " + o.value), 18) + o.help + "\n";
    return out;
}

// The commands whose name starts with the word `group` ("save" for "save dump").
std::vector<const Command*> Group(const std::string& group) {
    std::vector<const Command*> out;
    for (const auto& c : AllCommands()) {
        const auto words = Words(c.name);
        // Requiring a second word keeps a plain one-word command from counting as a group of its
        // own.
        if (words.size() > 1 && words[0] == group) out.push_back(&c);
    }
    return out;
}

std::string GroupHelp(const std::string& group, const std::vector<const Command*>& members) {
    std::string out = "usage: realms " + group + " COMMAND [OPTIONS]\n\ncommands:\n";
    // Group only returns names of two or more words, so the last word is what the user types after
    // the group: "dump" for "save dump".
    for (const Command* c : members) out += "  " + Column(Words(c->name).back(), 12) + c->summary + "\n";
    out += "\nRun 'realms " + group + " COMMAND --help' for the options of a command.\n";
    return out;
}

bool AsksFor(const std::vector<std::string>& args, std::initializer_list<const char*> names) {
    for (const auto& a : args)
        for (const char* n : names)
            if (a == n) return true;
    return false;
}

}  // namespace

std::string Command::Help() const {
    std::string out = "usage: " + usage + "\n\n" + summary + "\n";
    if (!details.empty()) out += "\n" + details + "\n";
    if (!options.empty()) out += "\noptions:\n" + OptionLines(options);
    out += "\ncommon options:\n" + OptionLines(CommonOptions());
    return out;
}

std::string ProgramHelp() {
    std::string out = "Realms " + engine::Application::version() +
                      ": a turn-based strategy game.\n\nusage: realms [COMMAND] [OPTIONS]\n\ncommands:\n";
    const auto& all = AllCommands();
    // The first entry is marked as the default because RunCli falls back to the front of the same
    // list; reordering the list changes both.
    for (size_t i = 0; i < all.size(); ++i)
        out += "  " + Column(all[i].name, 12) + all[i].summary + (i == 0 ? " (the default)" : "") + "\n";
    out += "\noptions of every command:\n" + OptionLines(CommonOptions());
    out += "\nRun 'realms COMMAND --help' for the options of a command.\n";
    out += "\nExit status: 0 done; 1 faults found or a step failed; 2 bad usage or unreadable input "
           "(a missing assets folder among them).\n";
    return out;
}

int RunCli(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "--version") {
        std::cout << engine::Application::version() << "\n";
        return kExitOk;
    }
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        std::cout << ProgramHelp();
        return kExitOk;
    }

    // Common options may come before the command word: "realms --seed 5 shot Title ...".
    std::vector<std::string> lead;
    // Index of the first word not yet taken. For "--seed 5 shot Title" the loop ends with it at 2,
    // leaving "shot Title" to be matched.
    size_t at = 0;
    while (at < args.size() && args[at].rfind("--", 0) == 0) {
        const std::string name = args[at].substr(0, args[at].find('='));
        const Option* common = nullptr;
        for (const auto& o : CommonOptions())
            if (o.name == name) common = &o;
        // An option that is not a common one ends the lead. With no command word before it, it
        // goes on to the default command.
        if (!common) break;
        lead.push_back(args[at++]);
        // Only an option that takes a value and was not written with "=" uses up the next word;
        // otherwise the value would be mistaken for the command. A value missing at the end is
        // left for ParseArguments to report.
        if (!common->value.empty() && lead.back().find('=') == std::string::npos && at < args.size())
            lead.push_back(args[at++]);
    }
    const std::vector<std::string> afterLead(args.begin() + static_cast<long>(at), args.end());

    size_t consumed = 0;
    const Command* command = Match(afterLead, consumed);
    if (!command && !afterLead.empty()) {
        // A group's word alone ("realms save --help") lists what the group holds.
        if (const auto members = Group(afterLead[0]); !members.empty()) {
            if (AsksFor(afterLead, {"--help", "-h"}) || AsksFor(lead, {"--help"})) {
                std::cout << GroupHelp(afterLead[0], members);
                return kExitOk;
            }
            if (AsksFor(afterLead, {"--version"}) || AsksFor(lead, {"--version"})) {
                std::cout << engine::Application::version() << "\n";
                return kExitOk;
            }
            std::cerr << "realms " << afterLead[0] << ": missing command\n" << GroupHelp(afterLead[0], members);
            return kExitUsage;
        }
    }
    if (!command) {
        // A word that does not start with "-" was meant as a command, so it is refused rather than
        // handed to the default command as an argument.
        if (!afterLead.empty() && (afterLead[0].empty() || afterLead[0][0] != '-')) {
            std::cerr << "realms: unknown command '" << afterLead[0] << "' (commands: " << CommandNames()
                      << "; see realms --help)\n";
            return kExitUsage;
        }
        command = &AllCommands().front();  // options only: the default command
    }
    // Leading options go first. As the parser keeps the last value of a repeated option, "--seed 5
    // shot --seed 7" runs with seed 7.
    std::vector<std::string> rest = lead;
    rest.insert(rest.end(), afterLead.begin() + static_cast<long>(consumed), afterLead.end());
    const std::string who = "realms " + command->name;

    try {
        const Invocation inv = ParseArguments(*command, rest);
        // Answered before ApplyCommonOptions, so asking for help neither makes a data folder nor
        // changes the language setting.
        if (inv.Has("--help")) {
            std::cout << command->Help();
            return kExitOk;
        }
        if (inv.Has("--version")) {
            std::cout << engine::Application::version() << "\n";
            return kExitOk;
        }
        ApplyCommonOptions(inv);
        // Without its assets the game has no balance, maps or cipher settings: stop here, with
        // the one line that names the folders searched (Application logs it).
        if (command->needsAssets(inv) && engine::Application::assetsPath().empty()) return kExitUsage;
        return command->run(inv);
    } catch (const UsageError& e) {
        const std::string msg = e.what();
        // Messages from ParseArguments already begin with "realms" and the command's name; others,
        // such as "--seed needs a whole number", get that prefix here.
        std::cerr << (msg.rfind("realms", 0) == 0 ? msg : who + ": " + msg) << "\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        // UsageError is itself a std::exception, so its handler has to stand before this one, or
        // bad input would end with status 1.
        std::cerr << who << ": " << e.what() << "\n";
        return kExitFailure;
    }
}

}  // namespace app
