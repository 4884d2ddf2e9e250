// The libraries form layers: no library may reach itself through what it links, and a library
// links only its own layer and the layers below it, in the table of docs/ARCHITECTURE.md. A
// cycle of static libraries still links, and an edge up a layer builds as well as any, so only
// this test notices either.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Graph = std::map<std::string, std::vector<std::string>>;

// Lines of "A" (a node) or "A B" (A links B).
Graph ReadGraph(std::istream& in) {
    Graph graph;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string from, to;
        if (!(words >> from)) continue;
        auto& links = graph[from];
        if (words >> to) {
            links.push_back(to);
            graph[to];
        }
    }
    return graph;
}

// One cycle as its path ("a -> b -> a"), or empty when the graph has none.
std::string FindCycle(const Graph& graph) {
    enum class Mark { None, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string found;

    auto visit = [&](auto&& self, const std::string& node) -> bool {
        marks[node] = Mark::OnPath;
        path.push_back(node);
        for (const auto& next : graph.at(node)) {
            if (marks[next] == Mark::OnPath) {
                auto from = std::find(path.begin(), path.end(), next);
                for (auto it = from; it != path.end(); ++it) found += *it + " -> ";
                found += next;
                return true;
            }
            if (marks[next] == Mark::None && self(self, next)) return true;
        }
        path.pop_back();
        marks[node] = Mark::Done;
        return false;
    };
    for (const auto& [node, links] : graph) {
        if (marks[node] == Mark::None && visit(visit, node)) return found;
    }
    return {};
}

std::string CycleIn(const std::string& text) {
    std::istringstream in(text);
    return FindCycle(ReadGraph(in));
}

// The table of layers: each library's row, 0 at the top, and the row names.
struct Layers {
    std::map<std::string, size_t> row;
    std::vector<std::string> names;
    std::vector<std::string> faults;  // rows that do not read, libraries listed twice
};

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The rows between "<!-- layers: begin" and "<!-- layers: end": "| layer | `a`, `b` |".
Layers ReadLayers(std::istream& in) {
    Layers layers;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.find("<!-- layers: begin") != std::string::npos) {
            inside = true;
            continue;
        }
        if (line.find("<!-- layers: end") != std::string::npos) break;
        if (!inside || Trim(line).empty()) continue;
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');) cells.push_back(Trim(cell));
        // "", layer, libraries: the header and the rule under it are not layers.
        if (cells.size() < 3 || cells[1] == "layer" || cells[1].rfind("---", 0) == 0) {
            if (cells.size() < 3) layers.faults.push_back("a row that is not a table row: " + line);
            continue;
        }
        const size_t index = layers.names.size();
        layers.names.push_back(cells[1]);
        for (size_t open = cells[2].find('`'); open != std::string::npos; open = cells[2].find('`', open)) {
            const size_t close = cells[2].find('`', open + 1);
            if (close == std::string::npos) break;
            const std::string library = cells[2].substr(open + 1, close - open - 1);
            if (!layers.row.emplace(library, index).second) layers.faults.push_back(library + " is in two rows");
            open = close + 1;
        }
    }
    if (layers.names.empty()) layers.faults.push_back("no table of layers");
    return layers;
}

// The game's own libraries and programs; the tests' and the benchmarks' are outside the layers.
bool OfTheGame(const std::string& name) {
    return name.rfind("realms", 0) == 0 && name.rfind("realms_test_", 0) != 0 && name.rfind("realms_bench_", 0) != 0 &&
           name != "realms_header_check";
}

using Edges = std::set<std::pair<std::string, std::string>>;

// Every edge of the game that points up the table and is not a known exception, named with the
// two layers; and every library of the game that has no row.
std::vector<std::string> LayerFaults(const Graph& graph, const Layers& layers, const Edges& known) {
    std::vector<std::string> faults = layers.faults;
    for (const auto& [from, links] : graph) {
        if (!OfTheGame(from)) continue;
        const auto a = layers.row.find(from);
        if (a == layers.row.end()) {
            faults.push_back(from + " has no layer");
            continue;
        }
        for (const auto& to : links) {
            const auto b = layers.row.find(to);
            if (!OfTheGame(to) || b == layers.row.end() || b->second >= a->second || known.count({from, to})) continue;
            faults.push_back(from + " -> " + to + ": " + layers.names[a->second] + " links " + layers.names[b->second] +
                             ", a layer above it");
        }
    }
    for (const auto& [library, row] : layers.row)
        if (!graph.count(library)) faults.push_back(library + " is in the table but not in the build");
    return faults;
}

std::vector<std::string> LayerFaultsIn(const std::string& doc, const std::string& graphText, const Edges& known = {}) {
    std::istringstream docIn(doc), graphIn(graphText);
    return LayerFaults(ReadGraph(graphIn), ReadLayers(docIn), known);
}

// Edges that still point up, each until it is gone. None today: a new one is a fault of the
// design, to be mended rather than listed.
const Edges kKnownUpward = {};

TEST(LibraryGraph, EveryLibraryLinksOnlyItsLayerAndTheLayersBelowIt) {
    std::ifstream graphIn(REALMS_LIBRARY_GRAPH);
    ASSERT_TRUE(graphIn) << "no library graph at " << REALMS_LIBRARY_GRAPH << "; configure the build tree again";
    const std::string doc = std::string(REALMS_SOURCE_DIR) + "/docs/ARCHITECTURE.md";
    std::ifstream docIn(doc);
    ASSERT_TRUE(docIn) << "no " << doc;
    const Graph graph = ReadGraph(graphIn);
    const Layers layers = ReadLayers(docIn);
    ASSERT_GT(layers.row.size(), 10u) << "the table of layers in " << doc << " lost its rows";
    for (const std::string& fault : LayerFaults(graph, layers, kKnownUpward)) ADD_FAILURE() << fault;
    // A known exception that is gone from the build leaves this list.
    for (const auto& [from, to] : kKnownUpward) {
        const auto it = graph.find(from);
        EXPECT_TRUE(it != graph.end() && std::count(it->second.begin(), it->second.end(), to))
            << from << " -> " << to << " no longer links: take it off the known upward edges";
    }
}

TEST(LibraryGraph, TheLayerCheckNamesAnEdgeThatPointsUp) {
    const std::string doc =
        "intro\n<!-- layers: begin -->\n| layer | libraries |\n|---|---|\n"
        "| screens | `realms_screen`, `realms_menu` |\n| rules | `realms_rules` |\n| engine | `realms_engine` |\n"
        "<!-- layers: end -->\n| not | `realms_outside` |\n";
    // Down the table and within a row: fine; the tests' programs are outside the layers.
    const std::string fine =
        "realms_screen realms_menu\nrealms_screen realms_rules\nrealms_menu realms_engine\nrealms_rules realms_engine\n"
        "test_rules realms_rules\nrealms_test_main realms_screen\n";
    EXPECT_EQ(LayerFaultsIn(doc, fine), std::vector<std::string>{});

    const std::string up = fine + "realms_rules realms_menu\n";
    EXPECT_EQ(LayerFaultsIn(doc, up),
              std::vector<std::string>{"realms_rules -> realms_menu: rules links screens, a layer above it"});
    EXPECT_EQ(LayerFaultsIn(doc, up, {{"realms_rules", "realms_menu"}}), std::vector<std::string>{})
        << "a known exception passes";

    EXPECT_EQ(LayerFaultsIn(doc, fine + "realms_new realms_engine\n"), std::vector<std::string>{"realms_new has no layer"})
        << "a library outside the table, like one below the end marker";
    EXPECT_EQ(LayerFaultsIn(doc, "realms_screen realms_rules\nrealms_rules realms_engine\n"),
              std::vector<std::string>{"realms_menu is in the table but not in the build"});
    EXPECT_EQ(LayerFaultsIn(doc + "", "realms_screen\n").size(), 3u) << "menu, rules and engine missing";
    EXPECT_EQ(LayerFaultsIn("no table\n", ""), std::vector<std::string>{"no table of layers"});
}

TEST(LibraryGraph, TheGameLibrariesHaveNoCycle) {
    std::ifstream in(REALMS_LIBRARY_GRAPH);
    ASSERT_TRUE(in) << "no library graph at " << REALMS_LIBRARY_GRAPH << "; configure the build tree again";
    const Graph graph = ReadGraph(in);
    // A graph that lost its edges would pass for the wrong reason.
    ASSERT_TRUE(graph.count("realms_persistence") && !graph.at("realms_persistence").empty());
    EXPECT_EQ(FindCycle(graph), "");
}

TEST(LibraryGraph, TheCheckFindsCyclesAndAcceptsSharedLayers) {
    struct Case {
        const char* graph;
        std::string cycle;
    };
    const Case cases[] = {
        {"app sim\napp scenes\nsim scenes\nscenes engine\nsim engine\n", ""},  // a diamond is fine
        {"lonely\n", ""},
        {"persistence tools\ntools startup\nstartup persistence\n",
         "persistence -> tools -> startup -> persistence"},
        {"app persistence\npersistence progression\nprogression persistence\n",
         "persistence -> progression -> persistence"},
        {"self self\n", "self -> self"},
    };
    for (const auto& c : cases) EXPECT_EQ(CycleIn(c.graph), c.cycle) << c.graph;
}

}  // namespace
