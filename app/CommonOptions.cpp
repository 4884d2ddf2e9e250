/*
 * Defines the options shared by the commands, parses a command's words against them and its own,
 * and puts the shared ones into effect. ParseArguments checks names, counts and whether a value is
 * present; what a value means is settled later, by ApplyCommonOptions for the shared options and
 * by ParseInteger, ParseSeed or MissionOption for numbers. Bad input is thrown as UsageError
 * throughout. The effects are process-wide, so RunCli applies them after parsing and before the
 * command starts.
 */
#include "app/CommonOptions.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "ui/LanguageSetting.h"

namespace app {

// An empty second field marks a flag; any other text makes the parser demand a value. The list is
// static because callers keep pointers to its entries.
const std::vector<Option>& CommonOptions() {
    static const std::vector<Option> options = {
        {"--help", "", "show this help and exit"},
        {"--version", "", "print the version and exit"},
        {"--verbose", "", "also show the plain log lines on standard error (warnings and errors always show)"},
        {"--data-dir", "DIR", "folder for save files and settings (default: the platform's folder for Realms)"},
        {"--seed", "S", "seed the random source, so that a run can be replayed"},
        {"--lang", "CODE", "show the game in this language and keep it as the setting (en, ru, ...; qps: the pseudo-language)"},
    };
    return options;
}

namespace {
// The command's own options are searched first, so one of them would win over a common option of
// the same name.
const Option* FindOption(const Command& command, const std::string& name) {
    for (const auto& o : command.options)
        if (o.name == name) return &o;
    for (const auto& o : CommonOptions())
        if (o.name == name) return &o;
    return nullptr;
}
}  // namespace

Invocation ParseArguments(const Command& command, const std::vector<std::string>& args) {
    Invocation inv;
    const std::string who = "realms " + command.name;
    bool onlyPositionals = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Empty words and a lone "-" count as positionals, while "--" has two characters and
        // passes on to the checks below.
        if (onlyPositionals || arg.size() < 2 || arg.rfind("--", 0) != 0) {
            // "-x" is a mistyped option; "-5" is a negative number.
            if (!onlyPositionals && arg.size() >= 2 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1])))
                throw UsageError(who + ": unknown option " + arg + " (see " + who + " --help)");
            inv.positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            // From here on even words like "--out" are taken as positionals.
            onlyPositionals = true;
            continue;
        }
        std::string name = arg, value;
        bool inlineValue = false;
        // Splits at the first "=", so "--out=a=b.png" gives the value "a=b.png".
        if (auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const Option* opt = FindOption(command, name);
        if (!opt) throw UsageError(who + ": unknown option " + name + " (see " + who + " --help)");
        if (opt->value.empty()) {
            if (inlineValue) throw UsageError(who + ": " + name + " takes no value");
        } else if (!inlineValue) {
            if (i + 1 >= args.size()) throw UsageError(who + ": " + name + " needs a value " + opt->value);
            // The next word is taken whatever it looks like, which lets "--seed -5" work.
            value = args[++i];
        }
        // A repeated option keeps its last value. Flags are stored with an empty value, so test
        // them with Has, not Get.
        inv.options[name] = value;
    }
    // Returning before the counts are checked lets --help work without the required arguments.
    // Unknown options have already been refused by then.
    if (inv.Has("--help") || inv.Has("--version")) return inv;
    const size_t n = inv.positionals.size();
    if (n < command.minPositionals) {
        std::string missing;
        // Names only the arguments still lacking: with two required and one given, it starts at
        // the second name.
        for (size_t k = n; k < command.minPositionals && k < command.positionals.size(); ++k)
            missing += (missing.empty() ? "" : " ") + command.positionals[k];
        throw UsageError(who + ": missing " + (missing.empty() ? "argument" : missing) + " (usage: " + command.usage + ")");
    }
    if (n > command.maxPositionals)
        throw UsageError(who + ": unexpected argument '" + inv.positionals[command.maxPositionals] + "' (usage: " +
                         command.usage + ")");
    return inv;
}

int64_t ParseInteger(const std::string& option, const std::string& text, int64_t min, int64_t max) {
    int64_t v = 0;
    // The whole text must be the number: "12x" stops early, and an empty or overflowing text sets
    // the error code. Both bounds are inclusive.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < min || v > max)
        throw UsageError(option + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                         ", got '" + text + "'");
    return v;
}

uint64_t ParseSeed(const std::string& text) {
    uint64_t v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const bool negative = !text.empty() && text[0] == '-';
    // The sign is skipped by hand because from_chars takes no minus for an unsigned type; for the
    // same reason "--5" is refused.
    if (negative) ++first;
    auto [end, ec] = std::from_chars(first, last, v);
    if (text.empty() || ec != std::errc{} || end != last)
        throw UsageError("--seed needs a whole number, got '" + text + "'");
    // A negative seed is taken in two's complement, so every 64-bit value is reachable.
    return negative ? ~v + 1 : v;
}

namespace {

// Why the game could not keep its saves in `dir` (empty when it can): the folder is made when
// missing, and a file is made and removed in it, so /dev/null, a plain file or /proc/self are
// refused at once rather than failing every save later.
std::string UnusableDataFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return "is not a folder";
    // create_directories can return false without an error, so only a set error code counts as
    // failure.
    if (!fs::exists(status) && !fs::create_directories(dir, ec) && ec) return "cannot be made: " + ec.message();
    // The process id keeps two copies started at once from colliding on the same probe file.
    const fs::path probe = fs::path(dir) / (".realms-write-check-" + std::to_string(::getpid()));
    // O_EXCL and O_NOFOLLOW make the open fail if the name is already there, even as a link, so no
    // existing file is opened or then removed.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return std::string("cannot be written: ") + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

void ApplyCommonOptions(const Invocation& inv) {
    engine::Debug::SetPlainToStderr(inv.Has("--verbose"));
    if (inv.Has("--seed")) engine::Random::InitState(ParseSeed(inv.Get("--seed")));
    if (inv.Has("--lang")) {
        const std::string code = inv.Get("--lang");
        // Checked before PinLanguage, so a mistyped code does not become the kept setting.
        if (!LanguageOffered(code)) {
            std::string known;
            for (const auto& choice : LanguageChoices()) known += (known.empty() ? "" : ", ") + choice.code;
            throw UsageError("--lang: no language '" + code + "' in the game (" + known + ", or qps)");
        }
        PinLanguage(code);
    }
    if (inv.Has("--data-dir")) {
        const std::string dir = inv.Get("--data-dir");
        if (dir.empty()) throw UsageError("--data-dir needs a folder");
        // Tested before the path is set, so a refused folder does not become the data folder.
        if (const std::string why = UnusableDataFolder(dir); !why.empty()) throw UsageError("--data-dir: " + dir + " " + why);
        engine::Application::persistentDataPath(dir);
        return;
    }
    // Only asked for when no folder is given: SDL creates the folder as it answers.
    if (char* pref = SDL_GetPrefPath("Realms", "Realms")) {
        // If SDL gives no path, the data path is left as it was. The string belongs to the caller
        // and is freed after use.
        engine::Application::persistentDataPath(pref);
        SDL_free(pref);
    }
}

std::optional<int32_t> MissionOption(const Invocation& inv) {
    const bool number = inv.Has("--mission"), index = inv.Has("--mission-index");
    if (number && index) throw UsageError("--mission and --mission-index name the same thing: give one");
    // "--mission 5" gives index 4. The range 1 to 1000000 becomes 0 to 999999, the same as for
    // --mission-index, and fits 32 bits.
    if (number) return static_cast<int32_t>(ParseInteger("--mission", inv.Get("--mission"), 1, 1000000) - 1);
    if (index) return static_cast<int32_t>(ParseInteger("--mission-index", inv.Get("--mission-index"), 0, 999999));
    return std::nullopt;
}

// The caller's text opens the help line, so each command can say what it does with the mission.
Option MissionOptionHelp(const std::string& what) {
    return {"--mission", "N", what + ", by its number on the mission map (from 1)"};
}

Option MissionIndexOptionHelp() { return {"--mission-index", "I", "the same mission counted from 0 (older scripts)"}; }

}  // namespace app
