// The libraries form layers: no library may reach itself through what it links. A cycle of
// static libraries still links, so only this test notices one.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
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
