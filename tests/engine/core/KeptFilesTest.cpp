// Things kept in the data folder: what is written reads back the same, a file cut short,
// damaged or from another recipe reads as none, and keeping a thing clears its old recipes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/KeptFiles.h"

namespace {

namespace fs = std::filesystem;
namespace kept = engine::kept;

// Drives kept::Write, Read and FileOf against a real folder on disk. SetUp picks a folder named
// after the process id and empties it, so a case starts with nothing kept, and TearDown removes
// it. The cases store through Write, then judge the result through Read or by looking at the path
// FileOf gives.
class KeptFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("realms-kept-files-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    // The explicit length of 31 carries the content past the zero byte that follows the first 20
    // characters; without it the string would end there.
    const std::string bytes = std::string("a tone, eleven bytes\0and a zero", 31);
};

TEST_F(KeptFilesTest, KeepsAThingUnderItsRecipe) {
    EXPECT_FALSE(kept::Read(folder, "Click", "r1")) << "nothing kept yet";
    ASSERT_TRUE(kept::Write(folder, "Click", "r1", bytes));
    EXPECT_EQ(kept::Read(folder, "Click", "r1"), bytes);
    EXPECT_FALSE(kept::Read(folder, "Click", "r2")) << "another recipe makes it afresh";
    EXPECT_FALSE(kept::Read(folder, "Coin", "r1"));
    ASSERT_TRUE(kept::Write(folder, "Empty", "r1", ""));
    EXPECT_EQ(kept::Read(folder, "Empty", "r1"), "");

    ASSERT_TRUE(kept::Write(folder, "Click", "r2", bytes));
    EXPECT_FALSE(fs::exists(kept::FileOf(folder, "Click", "r1"))) << "the old recipe's file is removed";
    // Both names begin with "Click", so clearing old recipes by that prefix alone would delete
    // Click's r2 file.
    ASSERT_TRUE(kept::Write(folder, "Click.2", "r1", bytes));
    ASSERT_TRUE(kept::Write(folder, "ClickTwo", "r1", bytes));
    EXPECT_TRUE(fs::exists(kept::FileOf(folder, "Click", "r2"))) << "another thing's write leaves it";
    EXPECT_EQ(kept::Read(folder, "Click.2", "r1"), bytes);
}

TEST_F(KeptFilesTest, ADamagedFileReadsAsNone) {
    const fs::path file = kept::FileOf(folder, "Music", "r1");
    struct Damage {
        const char* what;
        void (*apply)(const fs::path&);
    };
    const Damage cases[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 3); }},
        {"longer", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::app) << "xyz"; }},
        {"a byte changed",
         [](const fs::path& f) {
             // Opening for in and out keeps the content, and put swaps one byte at the same
             // length, so comparing sizes alone would not notice this damage.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(-2, std::ios::end);
             io.put('\x7f');
         }},
        {"not a kept file", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "hello"; }},
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc); }},
    };
    for (const Damage& d : cases) {
        // Written anew for each case, so that one damage does not build on the last.
        ASSERT_TRUE(kept::Write(folder, "Music", "r1", bytes));
        d.apply(file);
        EXPECT_FALSE(kept::Read(folder, "Music", "r1")) << d.what;
    }
}

TEST_F(KeptFilesTest, AFolderThatCannotBeMadeKeepsNothing) {
    fs::create_directories(folder);
    // A plain file stands where a parent folder is needed, so "sounds" cannot be created below it.
    std::ofstream(folder / "file") << "in the way";
    EXPECT_FALSE(kept::Write(folder / "file" / "sounds", "Click", "r1", bytes));
}

}  // namespace
