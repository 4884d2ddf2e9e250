// The built program finds its own assets wherever it is started, with no REALMS_ASSETS to help:
// the settings (and so the cipher key) come with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "persistence/GameSettings.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"
#include "tests/app/RunProgram.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using Quarn::Utils::PersistantSave::SaveDigest;
using Quarn::Utils::PersistantSave::SaveFile;

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// program is run on the file.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(AnyFolder, SaveDumpReadsASaveWithTheShippedKeyFromEveryFolder) {
    test::ScratchDir dir;
    const GameSettings shipped = GameSettings::Load(REALMS_SHIPPED_ASSETS, dir.path() / "no-data");
    ASSERT_FALSE(shipped.encryptKey.empty());
    const std::string json = R"({"music":true,"effect":false})";
    const auto file = dir.path() / "SettingsSO.pso";
    WriteAll(file, SaveFile::Bytes(json, shipped.encryptKey));
    // The digest is made from the plain JSON and the salt, then stored under the same key as the
    // save itself.
    WriteAll(file.string() + ".hash", SaveFile::Bytes(SaveDigest::FileText(json, shipped.hashSalt), shipped.encryptKey));

    // The root and the scratch folder are both outside the source tree, so a path relative to the
    // working folder would not find the assets.
    for (const std::string& folder : {std::string("/"), dir.path().string()}) {
        // Dropping REALMS_ASSETS for the child keeps a value set in the tester's own shell from
        // helping it.
        const test::Outcome run = test::Realms("save dump " + file.string() + " --data-dir " + dir.path().string(),
                                               "cd " + folder + " && env -u REALMS_ASSETS");
        EXPECT_EQ(run.code, 0) << folder << ": " << run.output;
        EXPECT_NE(run.output.find(R"("music":true)"), std::string::npos) << folder << ": " << run.output;
    }
}

}  // namespace
