// `realms make-maps [--out DIR] [--check]`: writes the shipped maps from their plans and
// seeds (mapgen/ShippedMaps.cpp), or checks that the files on disk are what the seeds give.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Commands.h"
#include "engine/core/Application.h"
#include "mapgen/MapWriter.h"
#include "mapgen/ShippedMaps.h"

namespace app {

namespace {

// Reads in binary mode, since --check compares byte for byte and a newline translation would show
// up as a difference. A file that cannot be opened reads as empty, so a missing map goes through
// the same comparison as a present one.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int RunMakeMaps(const Invocation& inv) {
    // Without --out only a program in its build tree writes, into its source tree: an installed
    // game's maps are never rewritten.
    std::filesystem::path dir;
    if (inv.Has("--out")) {
        dir = inv.Get("--out");
    } else if (const std::string source = engine::Application::sourceAssetsPath(); !source.empty()) {
        dir = std::filesystem::path(source) / "maps";
    } else {
        throw UsageError("--out DIR is needed outside the build tree (an installed game's maps are not rewritten)");
    }
    const bool check = inv.Has("--check");
    if (!check) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) throw UsageError("--out: cannot create " + dir.string() + ": " + ec.message());
    }
    int differ = 0;
    for (const mapgen::MapPlan& plan : mapgen::ShippedMapPlans()) {
        const std::string text = mapgen::MapText(mapgen::Generate(plan));
        const std::filesystem::path file = dir / plan.file;
        if (check) {
            if (ReadAll(file) != text) {
                std::cout << file.string() << ": differs from what its seed gives\n";
                ++differ;
            }
            continue;
        }
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::cerr << "realms: cannot write " << file.string() << "\n";
            return kExitFailure;
        }
        std::cout << file.string() << "\n";
    }
    return differ ? kExitFailure : kExitOk;
}

}  // namespace

Command MakeMapsCommand() {
    Command c;
    c.name = "make-maps";
    c.summary = "generate the shipped maps from their seeds";
    c.usage = "realms make-maps [--out DIR] [--check]";
    c.details =
        "Every map of the game comes from a plan and a seed; the same seed always gives the same file, "
        "byte for byte. Exit status: 0 done (or, with --check, every file matches), 1 a file differs or "
        "cannot be written, 2 bad input.";
    c.options = {
        {"--out", "DIR", "the folder to write (default, in a build tree only: the source tree's assets/maps)"},
        {"--check", "", "write nothing; report the files that differ from their seeds"},
    };
    c.run = RunMakeMaps;
    c.needsAssets = [](const Invocation&) { return false; };  // the plans and seeds are in the program
    return c;
}

}  // namespace app
