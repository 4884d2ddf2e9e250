// The assets folder follows the program's own location, in a build tree and in an installed
// tree, and never the folder the program was started in.

#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/AssetsSearch.h"

namespace fs = std::filesystem;
using engine::AssetsSearch;
using engine::FindAssets;

namespace {

class AssetsSearchTest : public ::testing::Test {
protected:
    static constexpr const char* kMarker = "RealmsSourceAssets.txt";
    void SetUp() override {
        root = fs::temp_directory_path() / ("realms_assets_search_" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* dir : {"prefix/bin", "prefix/share/realms", "src/assets", "src/build/dev/app", "elsewhere"})
            fs::create_directories(root / dir);
        std::ofstream(root / "src/build/dev" / kMarker) << (root / "src/assets").string() << "\n";
    }
    void TearDown() override { fs::remove_all(root); }

    AssetsSearch Search(const fs::path& exe) const {
        AssetsSearch s;
        s.executable = exe;
        s.installedRelative = "../share/realms";
        s.buildTreeMarker = kMarker;
        return s;
    }

    fs::path root;
};

TEST_F(AssetsSearchTest, EachLayoutFindsItsOwnFolder) {
    struct Case {
        const char* exe;
        const char* expected;  // relative to root; "" for none found
    };
    const Case cases[] = {
        {"prefix/bin/realms", "prefix/share/realms"},   // installed
        {"src/build/dev/app/realms", "src/assets"},      // in the build tree
        {"src/build/dev/tests/deep/x", "src/assets"},    // deeper in the build tree
        {"elsewhere/realms", ""},                        // a copy outside both: no guess
    };
    for (const auto& c : cases) {
        const auto found = FindAssets(Search(root / c.exe));
        const std::string expected = *c.expected ? fs::weakly_canonical(root / c.expected).string() : "";
        EXPECT_EQ(found.folder, expected) << c.exe;
        if (!*c.expected) {
            EXPECT_FALSE(found.searched.empty());
        }
    }
}

TEST_F(AssetsSearchTest, TheEnvironmentOverridesAndTheWorkingFolderNeverCounts) {
    auto search = Search(root / "src/build/dev/app/realms");
    search.override = "/somewhere/else";
    EXPECT_EQ(FindAssets(search).folder, "/somewhere/else");

    // An assets/ folder where the program happens to start is not the program's.
    fs::create_directories(root / "elsewhere/assets");
    const fs::path before = fs::current_path();
    fs::current_path(root / "elsewhere");
    EXPECT_EQ(FindAssets(Search(root / "elsewhere/realms")).folder, "");
    fs::current_path(before);
}

TEST(ApplicationAssets, ABuildTreeProgramFindsTheSourceAssetsFromAnyFolder) {
    const char* env = std::getenv("REALMS_ASSETS");
    const std::string saved = env ? env : "";
    ::unsetenv("REALMS_ASSETS");
    const fs::path before = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    const fs::path found = engine::Application::assetsPath();
    fs::current_path(before);
    if (env) ::setenv("REALMS_ASSETS", saved.c_str(), 1);
    EXPECT_TRUE(fs::exists(found / "settings.json")) << found;
}

}  // namespace
