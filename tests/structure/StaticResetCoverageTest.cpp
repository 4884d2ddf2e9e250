// Every piece of process-wide state registers its reset with engine::StaticReset, in the file
// that defines it. A static that does not survives from one test into the next and from a quit
// into the `restart` after it, which is how order-dependent tests and stale relaunches start.
//
// This reads the sources: a static data member, a function-local static or a `g_` global in a
// file whose pair (X.h and X.cpp) never mentions StaticReset is reported with its line. State
// that is the same in every run (a cache of generated sounds, a once-only report) or that
// belongs to the window (fonts, the text measurer) is listed below, with the reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = REALMS_SOURCE_DIR;

// Files whose statics need no reset, and why.
const std::map<std::string, std::string> kExempt = {
    {"engine/render/Fonts.cpp", "the opened font faces: the window's, the same in every run"},
    {"engine/ui/TextLayout.cpp", "the text measurer the renderer installs once"},
    {"engine/ui/SpriteAssets.cpp", "the sprite loader the renderer installs, and a cache of the same pictures"},
    {"engine/json/detail/Codec.h", "a path frame of the reader, live only during one read"},
    {"engine/render/TextMeasure.cpp", "the scale of the last drawn frame, the window's"},
    {"engine/core/Time.h", "reset by Engine::Shutdown, the first reset of all"},
    {"engine/ui/Sprite.cpp", "sprite ids, unique for the process"},
    {"engine/core/Component.cpp", "routine ids, unique for the process"},
    {"engine/core/Component.h", "how each component class reaches its bases: fixed by the classes, the same in every run"},
    {"services/common/OpenRequests.cpp", "counts the live request tokens; they end themselves"},
    {"services/common/Reachability.cpp", "counters that only grow, so that an old probe's answer is told apart"},
    {"services/web/Reachability.cpp", "the browser probe's answer count, set back by each install"},
    {"services/web/FileTransfer.cpp", "the live backend's own address, set and cleared by the backend itself"},
    {"balance/ServicesReady.h", "cleared with the remote fetch's events, in RemoteConfigFetch.cpp"},
    {"services/common/Http.cpp", "libcurl's one global initialisation"},
    {"audio/SoundBank.cpp", "the generated clips: the same in every run"},
    {"campaign/MapTemplate.cpp", "the shipped maps as read from each folder: the same in every run"},
    {"scenes/campaign/Art.cpp", "the shipped icon lists as read from each file: the same in every run"},
    {"progression/achievements/GPGSIds.h", "achievement ids, constants of the game services"},
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Template arguments and function parameter lists inside a type: removed so that
// "std::function<void()> hook;" reads as a variable.
std::string WithoutAngles(const std::string& text) {
    std::string out;
    int depth = 0;
    for (char c : text) {
        if (c == '<') ++depth;
        else if (c == '>' && depth > 0) --depth;
        else if (depth == 0) out += c;
    }
    return out;
}

// True for a declaration of a static variable that can change: not const, not constexpr, not a
// function, not a reference to another static.
bool MutableStatic(const std::string& line) {
    static const std::regex head(R"(^\s*static\s+(.*);\s*(//.*)?$)");
    std::smatch m;
    if (!std::regex_match(line, m, head)) return false;
    std::string decl = m[1];
    static const std::regex fixed(R"(^(inline\s+)?(constexpr|const|thread_local\s+const)\b)");
    if (std::regex_search(decl, fixed)) return false;
    decl = WithoutAngles(decl);
    const std::string beforeInit = decl.substr(0, decl.find('='));
    if (beforeInit.find('(') != std::string::npos || beforeInit.find('&') != std::string::npos) return false;
    return true;
}

bool Global(const std::string& line) {
    static const std::regex g(R"(^[A-Za-z_][\w:<>, *]*\s\*?g_\w+\s*(\{.*\}|=.*)?;)");
    return line.rfind("const", 0) != 0 && std::regex_search(line, g);
}

std::vector<std::string> Unregistered() {
    std::vector<std::string> found;
    for (const char* folder : {"engine", "services", "tools", "ui", "balance", "progression", "campaign", "persistence",
                               "startup", "monetization", "audio", "scenes", "sim", "mapgen", "balancecheck"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".h" && file.extension() != ".cpp") continue;
            const std::string rel = fs::relative(file, kSource).generic_string();
            if (kExempt.count(rel)) continue;
            const std::string text = ReadAll(file);
            fs::path pair = file;
            pair.replace_extension(file.extension() == ".h" ? ".cpp" : ".h");
            if (text.find("StaticReset") != std::string::npos || ReadAll(pair).find("StaticReset") != std::string::npos)
                continue;
            std::istringstream lines(text);
            std::string line;
            for (int n = 1; std::getline(lines, line); ++n)
                if (MutableStatic(line) || (file.extension() == ".cpp" && Global(line)))
                    found.push_back(rel + ":" + std::to_string(n) + ": " + line);
        }
    }
    return found;
}

TEST(StaticResetCoverage, TheScanSeesTheFormsOfAStatic) {
    struct Case {
        const char* line;
        bool counts;
    };
    const Case cases[] = {
        {"    static CardManager* instance;", true},
        {"    static inline bool saveReady = false;", true},
        {"    static engine::Event<ArmiesType, int32_t> E_SuccessUpdateCard;", true},
        {"    static inline std::function<void()> refreshChestList;", true},
        {"    static State s;", true},
        {"    static constexpr int kMax = 3;", false},
        {"    static const std::string v = REALMS_VERSION;", false},
        {"    static CardManager* Find(const std::string& name);", false},
        {"    static inline engine::Event<>& E_InilializeFirebase = ServicesReady::E_InilializeFirebase;", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MutableStatic(c.line), c.counts) << c.line;
    EXPECT_TRUE(Global("std::string g_dataPath;"));
    EXPECT_TRUE(Global("Vec2Int g_screen{540, 960};"));
    EXPECT_FALSE(Global("    g_screen = {width, height};"));
    EXPECT_FALSE(Global("const auto g_start = std::chrono::steady_clock::now();"));
}

TEST(StaticResetCoverage, EveryMutableStaticOfTheEngineAndTheGameRegistersItsReset) {
    const auto found = Unregistered();
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "register these with engine::StaticReset where they are defined "
                                  "(or say why they need no reset in this test):"
                               << list;
}

}  // namespace
