// The game's rules know no screen: the campaign and the balance include nothing of the screens'
// folders, and neither they nor the headless player of `realms sim` link a screen library.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Matched by exact name against what the graph reaches, so a new screen library goes unnoticed
// until it is added here.
const std::set<std::string> kScreenLibraries = {"realms_game_ui", "realms_campaign_screen", "realms_menu_ui",
                                                "realms_scenes", "realms_scenes_kit", "realms_progression_screens"};

// Reads lines of "A" or "A B" (A links B), so "a b" and "a c" give a: {b, c}. A library that
// appears only as a target gets no key of its own, and a file that does not open gives an empty
// graph.
std::map<std::string, std::vector<std::string>> ReadGraph() {
    std::map<std::string, std::vector<std::string>> graph;
    std::ifstream in(REALMS_LIBRARY_GRAPH);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string from, to;
        if (!(words >> from)) continue;
        auto& links = graph[from];
        if (words >> to) links.push_back(to);
    }
    return graph;
}

// Every library `from` reaches, with the path it takes to each.
void Reach(const std::map<std::string, std::vector<std::string>>& graph, const std::string& from, const std::string& path,
           std::map<std::string, std::string>& seen) {
    // A library without a key links nothing further, so the walk ends there.
    const auto it = graph.find(from);
    if (it == graph.end()) return;
    for (const std::string& next : it->second) {
        // Skipping what was already reached ends the walk on a cycle and keeps the first path
        // found, not the shortest: with a -> b, b -> c and a -> c, c is recorded as "a -> b -> c".
        if (seen.count(next)) continue;
        seen[next] = path + " -> " + next;
        // seen[next] is passed by reference while deeper calls insert into the same map; this
        // holds because std::map does not move its elements on insertion.
        Reach(graph, next, seen[next], seen);
    }
}

TEST(RulesKnowNoScreens, TheCampaignAndTheSimulatorLinkNoScreenLibrary) {
    const auto graph = ReadGraph();
    ASSERT_FALSE(graph.empty()) << "no library graph at " << REALMS_LIBRARY_GRAPH;
    for (const char* library : {"realms_campaign", "realms_balance", "realms_sim"}) {
        // A renamed library would reach nothing and pass, so its presence is checked first.
        ASSERT_TRUE(graph.count(library)) << library;
        std::map<std::string, std::string> seen;
        Reach(graph, library, library, seen);
        for (const auto& [reached, path] : seen) EXPECT_FALSE(kScreenLibraries.count(reached)) << path;
    }
}

TEST(RulesKnowNoScreens, NoCampaignOrBalanceFileIncludesAScreenFolder) {
    for (const char* folder : {"campaign", "balance"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(REALMS_SOURCE_DIR) / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                // rfind from position 0 matches only at the start of the line, so an include
                // behind // is not counted.
                if (line.rfind("#include", 0) != 0) continue;
                // The opening quote is part of the search: "ui/Panel.h" is caught, while
                // "engine/ui/Sprite.h" passes because its ui/ does not follow the quote.
                EXPECT_EQ(line.find("\"ui/"), std::string::npos) << entry.path() << ":" << number << ": " << line;
                EXPECT_EQ(line.find("\"scenes/"), std::string::npos) << entry.path() << ":" << number << ": " << line;
            }
        }
    }
}

}  // namespace
