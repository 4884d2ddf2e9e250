// The sounds kept in the data folder: what is written reads back the same, a file cut short,
// damaged or from another recipe reads as none, and writing a sound clears its old recipes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "audio/SoundCache.h"

namespace {

namespace fs = std::filesystem;

// Writes a short sound into a temporary folder through sound_cache and reads it back, with the
// same recipe, with another one, and after the file has been altered. The folder is emptied around
// each test, so each one starts with nothing kept. FileOf() gives the path of a sound and recipe,
// which lets the tests check or damage the file directly.
class SoundCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("realms-sound-cache-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    // These values are exact in binary, so the samples read back can be compared for equality.
    const std::vector<float> tone = {0.0f, 0.25f, -0.5f, 0.125f, 1.0f, -1.0f};
};

TEST_F(SoundCacheTest, KeepsASoundUnderItsRecipe) {
    EXPECT_FALSE(sound_cache::Read(folder, "Click", "r1")) << "nothing kept yet";
    ASSERT_TRUE(sound_cache::Write(folder, "Click", "r1", tone));
    EXPECT_EQ(sound_cache::Read(folder, "Click", "r1"), tone);
    EXPECT_FALSE(sound_cache::Read(folder, "Click", "r2")) << "another recipe makes it afresh";
    EXPECT_FALSE(sound_cache::Read(folder, "Coin", "r1"));

    ASSERT_TRUE(sound_cache::Write(folder, "Click", "r2", tone));
    EXPECT_FALSE(fs::exists(sound_cache::FileOf(folder, "Click", "r1"))) << "the old recipe's file is removed";
    ASSERT_TRUE(sound_cache::Write(folder, "ClickTwo", "r1", tone));
    EXPECT_TRUE(fs::exists(sound_cache::FileOf(folder, "Click", "r2"))) << "another sound's write leaves it";
}

TEST_F(SoundCacheTest, ADamagedFileReadsAsNone) {
    const fs::path file = sound_cache::FileOf(folder, "Music", "r1");
    struct Damage {
        const char* what;
        void (*apply)(const fs::path&);
    };
    const Damage cases[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 3); }},
        {"longer", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::app) << "xyz"; }},
        {"a sample changed",
         [](const fs::path& f) {
             // Opening for both reading and writing keeps the contents. One byte near the end
             // changes while the length stays the same, so a size check alone would not notice.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(-2, std::ios::end);
             io.put('\x7f');
         }},
        {"not a sound file", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "hello"; }},
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc); }},
    };
    for (const Damage& d : cases) {
        // Each case starts from a whole file, so damage does not add up.
        ASSERT_TRUE(sound_cache::Write(folder, "Music", "r1", tone));
        d.apply(file);
        EXPECT_FALSE(sound_cache::Read(folder, "Music", "r1")) << d.what;
    }
}

TEST_F(SoundCacheTest, AFolderThatCannotBeMadeKeepsNothing) {
    fs::create_directories(folder);
    // A regular file stands where a parent folder would be needed, so the directory cannot be
    // created.
    std::ofstream(folder / "file") << "in the way";
    EXPECT_FALSE(sound_cache::Write(folder / "file" / "sounds", "Click", "r1", tone));
}

}  // namespace
